// The view of one piece of the mini game.
#pragma once

#include "engine/runtime/View.h"
#include "forms/minigame/GameTile.h"

#include <memory>

namespace Lumbrook {

class MiniGrid : public View {
public:
    using View::View;

    bool InUse() const { return item != nullptr; }
    void Show(std::shared_ptr<TileItem> piece);
    void Hide();

    /// Starts sliding to where the last swipe put the piece.
    void Swipe(float seconds) const;
    /// Ends the slide: the piece has arrived, grown or gone.
    void Settle();

private:
    void SetLevel() const;
    Vec2 Place() const;

    Image& GridImage = Bind<Image>("GridImage");
    std::shared_ptr<TileItem> item;
};

} // namespace Lumbrook
