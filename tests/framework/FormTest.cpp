/*
 * Tests how forms open, stack, close, queue and take touches, mainly on a small list form built
 * from the template below, and also on the game's own save banner and tip. Start must come before
 * Open: it supplies the template and the table rows, launches the game and registers the form's
 * class. Open then asks for a form, lets it load and returns the one found, whose public members
 * the tests read and change directly.
 */
#include "data/AssetRows.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "framework/Game.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/PopupSteps.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UITabManager.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Single = static_cast<UIFormId>(900);
constexpr auto Pausing = static_cast<UIFormId>(901);
// Has no row in the table that Start sets up, so opening it must be refused.
constexpr auto Unknown = static_cast<UIFormId>(902);

// Twelve rows of 90 with gaps of 10 make 12 * 90 + 11 * 10 = 1190 in a view of 400, so the list
// has 790 to scroll.
constexpr auto ListTemplate = R"xml(
<widget order="5">
  <include part="Dialog" height="700" title="Game.Name">
    <scroll name="List" size="560 400" pos="0 60">
      <column anchor="top wide" pivot="top" gap="10" fit="true">
        <include part="TextButton" name="Row$(n)" text="No Space!" size="500 90" repeat="12"/>
      </column>
    </scroll>
    <widget name="Pages" pos="0 -230" order="1">
      <row name="Tabs" size="500 70" gap="20"><include part="TextButton" name="Tab$(n)" text="Free" repeat="2"/></row>
      <widget name="Contexts" pos="0 -60"><label style="body" raw="Page $(n)" size="300 30" repeat="2"/></widget>
    </widget>
  </include>
</widget>)xml";

struct ListForm : UGuiForm {
    explicit ListForm(Mount mount) : UGuiForm(mount)
    {
        // The members below are bound before this body runs, so a template without List fails
        // before a button is wired.
        OnClick("CloseBtn", [this] { CloseBtnClick(); });
        for (int row = 1; row <= 12; ++row)
            OnClick(fmt::format("Row{}", row), [this, row] { clicked.push_back(row); });
        Pages.Show(0);
    }

    using UGuiForm::canClose;
    ScrollView& List = Bind<ScrollView>("List");
    UITabManager Pages{Part("Pages")};
    std::vector<int> clicked;
};

// Takes the form's id from the step's user data, so one class serves for an id that opens and for
// one that can't.
struct ListStep : FormStep {
    UIFormId Form() const override { return UserData.As<UIFormId>(); }
};

struct FormTest : GameTest {
    void Start(const std::string& xml = ListTemplate)
    {
        GivenAsset("GameMain/UI/UIForms/ListForm.xml", xml);
        // Both ids share one template and differ in their two flags. With both set, 901 opens
        // beside an open copy and pauses the form beneath.
        GivenRows<DRUIForm>({{900, "ListForm", "Dialog", false, false}, {901, "ListForm", "Dialog", true, true}});
        Launch();
        Game::UI().Register(AssetUtility::GetUIFormAsset("ListForm"), [](Mount mount) -> std::unique_ptr<FormLogic> {
            return std::make_unique<ListForm>(mount);
        });
    }

    ListForm& Open(UIFormId id = Single)
    {
        UIExtension::OpenUIForm(id);
        game->Wait(0.6);
        // The form must have opened, as the result is dereferenced. With two copies open, the
        // later one is returned, which the stacking test relies on.
        return *Game::UI().Find<ListForm>();
    }
};

TEST_F(FormTest, AFormIsClickedAndScrolledAndADragIsNoClick)
{
    Start();
    ListForm& form = Open();
    Click("ListForm/…/Row2");
    const Vec2 row = Driver::PixelOf(form.List.Get("Row3"));
    game->Swipe(row, row - Vec2{0, 60});
    // Read before any further waiting, so that what is added afterwards comes from the glide and
    // not from the finger.
    const float released = form.List.Offset();
    game->Wait(2);
    EXPECT_GT(released, 50);
    EXPECT_GT(form.List.Offset(), released + 30) << "it glides on";

    Click("ListForm/…/Row12");
    // Row 3, where the drag began, isn't in the list: a drag must not end as a click.
    EXPECT_THAT(form.clicked, ElementsAre(2, 12));
    form.List.SetVerticalNormalizedPosition(0);
    // At the end of the list the view begins at 1190 - 400 = 790, and row 8 spans 700 to 790, so
    // it lies just out of sight.
    game->Tap(Driver::PixelOf(form.List.Get("Row8")));
    EXPECT_THAT(form.clicked, ElementsAre(2, 12)) << "a row that has scrolled out of sight takes no taps";

    Click("ListForm/…/Tab2");
    EXPECT_TRUE(Shows("Page 2") && !Shows("Page 1"));
}

TEST_F(FormTest, OnlyAClickBesideTheBodyClosesAndOnlyWhenAllowed)
{
    Start();
    ListForm& form = Open();
    game->Tap({60, 480});
    form.canClose = false;
    // The same point is tapped again below with only canClose changed, so nothing else can explain
    // the different result.
    game->Tap({270, 940});
    EXPECT_TRUE(IsOpen("ListForm"));
    form.canClose = true;
    game->Tap({270, 940});
    EXPECT_FALSE(IsOpen("ListForm"));
}

TEST_F(FormTest, FormsStackPauseAndRefuseASecondCopy)
{
    Start();
    EXPECT_TRUE(UIExtension::OpenUIForm(Single));
    // No frame runs between the two calls, so a form that is only on its way must already count as
    // a copy.
    EXPECT_FALSE(UIExtension::OpenUIForm(Single)) << "while the first is still loading";
    EXPECT_FALSE(UIExtension::OpenUIForm(Unknown));
    // This request is refused too. Open then waits, and finds the copy that the first call
    // started.
    ListForm& below = Open();
    ListForm& above = Open(Pausing);

    // The depth ends in the template's order of 5, and Pages, with its own order of 1, comes to
    // 20205 + 1 = 20206.
    EXPECT_EQ(above.Depth(), 20205);
    EXPECT_EQ(above.Pages.Root().SortingOrder(), 20206);
    EXPECT_FALSE(below.Active());
    Click("ListForm/…/CloseBtn");
    EXPECT_TRUE(below.Active());
    EXPECT_TRUE(Heard("UI_Close"));
}

TEST_F(FormTest, AReopenedFormKeepsNothingThatItsLastOpeningStarted)
{
    Start();
    ListForm& form = Open();
    const Handle<ListForm> handle = &form;
    // The fade would end after 0.3 seconds, within the 0.6 that Open waits, so if it outlived the
    // closing its FAIL would be reached.
    form.Pages.Play(Tweens::Fade(form.List, 0, 0.3f).Then([] { FAIL(); }));
    // The finger goes down before the form closes and comes up after, which must not count as a
    // click on row 1.
    game->Down(0, Driver::PixelOf(form.List.Get("Row1")));
    form.Close();
    game->Up(0);

    // The same object is used again, so its address can't tell one opening from the next. The
    // handle must, and is empty even though the form is open.
    EXPECT_EQ(&Open(), &form);
    EXPECT_FALSE(handle);
    EXPECT_THAT(form.clicked, ElementsAre());
}

TEST_F(FormTest, ThePopupQueueWaitsForAnotherCopyAndPassesOverWhatCannotOpen)
{
    Start();
    Open();
    // The step with 10 runs before the one with 5, though it was added later. Otherwise the 5,
    // waiting for the open copy to close, would hold it up and it couldn't be completed below.
    const auto last = Game::Task().GenerateTask<ListStep>(5, Single);
    const auto hopeless = Game::Task().GenerateTask<ListStep>(10, Unknown);
    game->Wait(1);
    EXPECT_EQ(hopeless->Status(), TaskStatus::Completed);
    EXPECT_EQ(last->Status(), TaskStatus::Running);

    Click("ListForm/…/CloseBtn");
    EXPECT_TRUE(IsOpen("ListForm")) << "now it is the step's turn";
    Click("ListForm/…/CloseBtn");
    EXPECT_TRUE(Game::Task().Idle());
}

TEST_F(FormTest, ABrokenTemplateIsNamedWithItsNodeAndHoldsNothingUp)
{
    // The template lacks the List that ListForm binds, so building the form fails. The step must
    // then give up its turn, or the queue would never be idle.
    Start("<widget/>");
    const std::string log = ExpectLog([&] {
        Game::Task().GenerateTask<ListStep>(5, Single);
        game->Wait(0.2);
    });
    EXPECT_THAT(log, HasSubstr("ListForm.xml:1: 'List' is missing"));
    EXPECT_TRUE(Game::Task().Idle());
}

TEST_F(FormTest, TheSaveBannerRefusesATemplateWithMorePlacesThanItCanTell)
{
    for (const auto& [places, opens] : {std::pair{32, true}, {33, false}}) {
        SCOPED_TRACE(places);
        GivenAsset("GameMain/UI/UIForms/SaveNoticeForm.xml",
                   fmt::format(R"xml(
<widget>
  <widget name="Places" anchor="fill">
    <widget name="OnInfoBar"/>
    <widget name="Spare$(n)" anchor="top wide" pivot="top" size="-36 100" repeat="{}"/>
  </widget>
  <button name="Banner" anchor="fill" active="false">
    <image name="Icon" sprite="Icon_Tips" anchor="left"/>
    <label name="NoticeText" style="outlined" font="25" anchor="fill"/>
  </button>
</widget>)xml",
                               places - 1));
        Launch();
        const std::string log = ExpectLog([&] {
            UIExtension::OpenUIForm(UIFormId::SaveNoticeForm, std::string("Saved."));
            game->Wait(1);
        });
        EXPECT_EQ(IsOpen("SaveNoticeForm"), opens);
        if (!opens) {
            EXPECT_THAT(log, HasSubstr("SaveNoticeForm.xml:3: <widget>: 33 places, where the banner takes at most 32"));
        }
    }
}

TEST_F(FormTest, ATipShowsForTwoSecondsAndIsDrawnInEitherLanguage)
{
    std::set<std::string> pictures;
    // The key is "No Space!" but the English text has a small s, so showing the bare key would not
    // pass.
    for (const auto& [language, tip] : {std::pair{"English", "No space!"}, {"ChineseSimplified", "没有空位了！"}}) {
        Given("Setting.Language", language);
        Start();
        Open();
        UIExtension::OpenTipForm("No Space!");
        // 1.9 and then 0.2 seconds bracket the two seconds that a tip stays.
        game->Wait(1.9);
        EXPECT_TRUE(IsOpen("TipForm") && Shows(tip));
        game->Shot(folder.path / "shot.png");
        pictures.insert(folder.Read("shot.png"));
        game->Wait(0.2);
        EXPECT_FALSE(IsOpen("TipForm"));
    }
    // Equal pictures would fall together in the set, so two entries mean that the languages were
    // drawn differently.
    EXPECT_EQ(pictures.size(), 2);
}

} // namespace
} // namespace Lumbrook
