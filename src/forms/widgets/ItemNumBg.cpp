/*
 * Chooses the frame's sprite from the quality, then leaves picture and count to the base class.
 */
#include "forms/widgets/ItemNumBg.h"

#include "framework/assets/ArtComponent.h"

namespace Lumbrook {

void ItemNumBg::Init(int id, int count, int quality)
{
    constexpr int PlainFrame = 7;

    // The sprites are numbered backwards: quality 0 takes UI_PicFrame_7 and quality 6 takes
    // UI_PicFrame_1.
    BgImage.sprite = ArtExtension::GetUISprite("UI_PicFrame_" + std::to_string(PlainFrame - quality));
    Show(id, count);
}

} // namespace Lumbrook
