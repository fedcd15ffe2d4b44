/*
 * Opens the item chain form for an item and checks which entries it draws as current, known or
 * secret, and which sources or contents it lists below. The set of known items is saved before
 * launch. A helper turns each list of the form into a short string, so one comparison covers
 * frames, pictures, tips and arrows together.
 */
#include "forms/board/ItemChainForm.h"

#include "data/ResManager.h"
#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"
#include "framework/ui/UIExtension.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

class ItemChain : public GameTest {
protected:
    void SetUp() override
    {
        // Chain 12 has 6 items and can be made from 1104 and 1107; chain 11 has 7 and no source.
        GivenRows<DRCatagory>({{12, "Chain.12", 6, 1104, 0, 1107}, {11, "Chain.11", 7, 0, 0, 0}});
        Given(GameSetting::ItemShowDataKey, ItemShowData{{1104, 1201, 1202, 1205}});
        Launch();
    }

    void Open(int itemId)
    {
        UIExtension::OpenUIForm(UIFormId::ItemChainForm, itemId);
        game->Wait(0.5);
    }

    /// "*" is the current item, "o" a known one and "?" a secret; then "i" for its tip and ">" for its arrow.
    static std::string Drawn(std::string_view list)
    {
        std::string drawn;
        for (const auto& element : Game::UI().Find<ItemChainForm>()->Root().Get(list).Children()) {
            const auto shows = [&](const char* node) { return element->Get(node).ActiveInHierarchy(); };
            // An entry with a hidden background is an unused view and adds nothing to the string.
            if (!shows("BgImage"))
                continue;
            const Sprite* frame = element->Get<Image>("BgImage").sprite;
            const bool current = frame == ArtExtension::GetUISprite(GameConstant::ChainSprite_CurItem);
            drawn += !shows("ItemImage") ? "?" : current ? "*" : "o";
            drawn += shows("TipObject") ? "i" : "";
            drawn += shows("ArrowObj") ? ">" : " ";
        }
        return drawn;
    }
};

TEST_F(ItemChain, ShowsWhatIsKnownAndLeadsOnToOtherChains)
{
    Open(1202);
    // Entries stand four to a row, so the fourth has no arrow, nor has the last. 1201 and 1205 are
    // known, 1202 is the current one.
    EXPECT_EQ(Drawn("transPa"), "o>*>?>? o>? ");
    EXPECT_EQ(Drawn("transPa_low"), "oi ? ");
    EXPECT_TRUE(Shows("Created From"));

    // This follows the secret source, 1107, to its own chain. It becomes the current entry,
    // seventh in line, and is drawn with its picture although it is not among the known items.
    Click("ItemChainForm/…/transPa_low/Item2/BgImage");
    EXPECT_EQ(Drawn("transPa"), "?>?>?>o ?>?>* ");
    EXPECT_EQ(Drawn("transPa_low"), "");
    EXPECT_FALSE(Shows("Created From"));
}

TEST_F(ItemChain, AChestListsItsContents)
{
    Open(2601);
    EXPECT_TRUE(Shows("May Contain"));
    // An entry without an arrow ends in a space, so counting spaces counts the entries, one for
    // each possible drop.
    EXPECT_EQ(std::ranges::count(Drawn("transPa_low"), ' '), std::ssize(ResManager::GetChestDrops(2601)));
}

} // namespace
} // namespace Lumbrook
