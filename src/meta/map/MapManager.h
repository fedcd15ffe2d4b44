// The layout of the home map, and the ways, stand points and dig spots that the story has opened so far.
#pragma once

#include "data/MapObjectInfo.h"
#include "data/RewardRows.h"
#include "framework/GameComponent.h"

#include <map>

namespace Lumbrook {

class MapManager : public GameComponent {
public:
    /// While a finished task changes the scenery, the start button and the star panels ignore taps.
    bool isMapChanging = false;

    void SetMapAsset(MapObjectInfo info) { mapInfo = std::move(info); }
    void Init() override;

    /// Opens whatever the completion of this task opens.
    void AddWay(int taskId);

    const std::map<int, const MapTaskAttr*>& MapPoints() const { return mapPoints; }
    const MapTaskAttr* GetTaskAttr(int taskId) const;
    /// The open way that starts nearest to a point.
    const WayObjectAttr* GetNearWayPoint(float x, float y) const;
    const PointObjectAttr* SisterPoint() const;
    const PointObjectAttr* BoyPoint() const;

    /// Two different open dots, or as many as there are.
    std::vector<const TreasureDotsObjectAttr*> GetTwoTreasureDot() const;
    /// The contents of one dig spot; none once the story has outgrown them all.
    const DRRewardTreasure* RandomOne() const;

    static void SetCameraPos(Vec3 position);

private:
    void ChooseTreasureRewards();

    MapObjectInfo mapInfo;
    std::map<int, const MapTaskAttr*> mapPoints;
    std::map<int, const WayObjectAttr*> mapWays;
    std::map<int, const PointObjectAttr*> mapSisters, mapBoys; ///< those not yet retired
    std::map<int, const TreasureDotsObjectAttr*> treasureDots_all;
    std::vector<const WayObjectAttr*> curWays;
    std::vector<const TreasureDotsObjectAttr*> curTreasure;
    std::vector<const DRRewardTreasure*> curTreasureRewards;
};

} // namespace Lumbrook
