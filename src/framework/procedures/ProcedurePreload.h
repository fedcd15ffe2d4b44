// Loads what the whole game needs, starts the managers and loads the home map. Any load that fails ends the run.
#pragma once

#include "engine/runtime/ProcedureService.h"
#include "framework/Namespaces.h"

#include <array>

namespace Lumbrook {

class ProcedurePreload : public Procedure {
public:
    static constexpr std::array MatNames{"UIGreyMat", "Sprites_Gray", "Sprites_Default"};
    static constexpr std::array MapAssetNames{
        "Map",
        "CheckerBoard",
        "BranchCheckerBoard_Mermaid",
        "BranchCheckerBoard_Sister",
        "BranchCheckerBoard_Boy",
        "BranchCheckerBoard_Pet",
        "ActivityBoard_1",
    };

private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds) override;

    /// Counts one more item for the bar. `use` takes the asset when it has loaded.
    template <class Asset>
    void Preload(const std::string& path, int priority, std::function<void(const Asset&)> use);
    void PreloadText(const std::string& path, int priority, std::function<bool(std::string_view)> parse);
    static void InitManagers();

    std::map<std::string, bool> m_LoadedFlag;
    bool mStartLoadScene = false;
    bool mLoadSceneDone = false;
};

} // namespace Lumbrook
