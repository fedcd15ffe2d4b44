/*
 * Fills a branch's picture and texts from keys built on its number: value 2 reads Branch_Cover_2,
 * Branch.2.Title and Branch.2.Blurb.
 */
#include "forms/events/BranchCover.h"

#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"

#include <fmt/format.h>

namespace Lumbrook {

void BranchCover::Show(BranchType type) const
{
    const int index = static_cast<int>(type);
    CoverImage.sprite = ArtExtension::GetUISprite(fmt::format("Branch_Cover_{}", index));
    NameText.SetText(Localize(fmt::format("Branch.{}.Title", index)));
    BlurbText.SetText(Localize(fmt::format("Branch.{}.Blurb", index)));
}

} // namespace Lumbrook
