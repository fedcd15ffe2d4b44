#include "forms/system/SaveNoticeForm.h"

#include "board/BoardManager.h"
#include "board/grid/Board.h"
#include "engine/core/Markup.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Tweens.h"
#include "forms/board/GameForm.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureChange.h"

#include <limits>
#include <span>

namespace Lumbrook {
namespace {

constexpr float LookSeconds = 0.25f;
/// Within the rim of the information bar and clear of its button, in interface units.
constexpr float Inset = 6;
/// Narrower than this, between the bar's buttons, the banner's words would be too small to read.
constexpr float LeastShareOfTheBar = 0.4f;
/// Where the banner's words start: beside its icon, or on the bar, where the icon makes room for them.
constexpr float WordsBesideIcon = 60;
constexpr float WordsOnBar = 16;
/// A place is a bit of a word.
constexpr size_t MostPlaces = std::numeric_limits<uint32_t>::digits;

Rect OnScreen(const Node& node)
{
    return (Stage::InterfaceToScreen() * node.WorldTransform()).Bounds(node.Bounds());
}

/// How far right a widget and all that it shows reach on the screen.
float RightEdge(const Node& node)
{
    float edge = OnScreen(node).max.x;
    for (const auto& child : node.Children())
        if (child->Active() && child->IsWidget())
            edge = std::max(edge, RightEdge(*child));
    return edge;
}

/// Stretches a place over an area of the screen.
void Stretch(Widget& place, const Rect& area)
{
    const auto& room = static_cast<const Widget&>(*place.Parent());
    const Rect local = (Stage::InterfaceToScreen() * room.WorldTransform()).Inverse().Bounds(area);
    const Rect bounds = room.Bounds();
    place.Stretch({(local.min - bounds.min) / bounds.Size(), (local.max - bounds.min) / bounds.Size()});
}

/// What one form puts over each of the banner's places: its controls with all that they hold. A place may rest on a
/// widget of the form, which keeps fingers from what lies beneath it but not from the banner: there only what it holds
/// that wants fingers covers the place. A control as large as the screen, such as a dialog's shade, covers none.
class Cover {
public:
    Cover(std::span<const Rect> places, const Rect& screen, const Node* bed = nullptr, uint32_t onBed = 0)
        : places(places), screen(screen), bed(bed), onBed(onBed)
    {
    }

    uint32_t controls = 0; ///< a bit for each place
    uint32_t fingers = 0;  ///< under a control itself, and not only under what it holds

    /// `inControl` has a bit for each place for which the node lies within a control.
    void Take(const Node& node, const Rect& clip, uint32_t inControl)
    {
        if (!node.Active())
            return;
        Rect inside = clip;
        if (node.IsWidget()) {
            const auto& widget = static_cast<const Widget&>(node);
            const Rect area = OnScreen(widget).Intersect(clip);
            const bool control = widget.blocksTouch || widget.WantsClicks() || widget.WantsDrags();
            uint32_t controlFor = control ? ~0u : 0u; // the places for which it is a control
            if (&node == bed)
                controlFor &= ~onBed;
            const bool shade = control && glm::all(glm::greaterThanEqual(area.Size(), screen.Size() - 1.f));
            if (!shade && !area.Empty()) {
                const uint32_t under = Under(area);
                controls |= under & (controlFor | inControl);
                fingers |= under & controlFor;
            }
            inControl |= controlFor;
            if (widget.ClipsChildren())
                inside = area;
        }
        for (const auto& child : node.Children())
            Take(*child, inside, inControl);
    }

    uint32_t Under(const Rect& area) const
    {
        uint32_t under = 0;
        for (size_t place = 0; place < places.size(); ++place)
            if (!places[place].Intersect(area).Empty())
                under |= 1u << place;
        return under;
    }

private:
    std::span<const Rect> places;
    Rect screen;
    const Node* bed;
    uint32_t onBed;
};

/// The cells of the open board, whose pieces are the game itself.
Rect BoardArea()
{
    const Camera& camera = Game::MainCamera();
    const Vec2 first = camera.WorldToScreenPoint(Board::GetPosition(0, 0));
    const Vec2 last = camera.WorldToScreenPoint(Board::GetPosition(Board::Row - 1, Board::Col - 1));
    const Vec2 half = glm::abs(camera.WorldToScreenPoint(Board::GetPosition(1, 1)) - first) / 2.f;
    return {glm::min(first, last) - half, glm::max(first, last) + half};
}

/// The information bar of the open board, while it is shown.
const ItemInfoShow* ShownBar()
{
    if (!GameMain::HasBoard() || !GameMain::Board().IsOpen())
        return nullptr;
    const GameForm* hud = Game::UI().Find<GameForm>();
    return hud && hud->Active() && hud->InfoBar().Bar().ActiveInHierarchy() ? &hud->InfoBar() : nullptr;
}

/// The left edge of the leftmost control that the node shows right of `from`, else `edge`.
float LeftOfControls(const Node& node, float from, float edge)
{
    if (!node.Active())
        return edge;
    if (node.IsWidget()) {
        const auto& widget = static_cast<const Widget&>(node);
        if (const Rect area = OnScreen(widget); (widget.WantsClicks() || widget.WantsDrags()) && area.min.x > from)
            edge = std::min(edge, area.min.x);
    }
    for (const auto& child : node.Children())
        edge = LeftOfControls(*child, from, edge);
    return edge;
}

} // namespace

std::optional<Rect> SaveNoticeForm::Area() const
{
    if (!IsOpen() || place < 0 || !Banner.ActiveInHierarchy())
        return std::nullopt;
    return OnScreen(Banner);
}

void SaveNoticeForm::OnInit()
{
    UGuiForm::OnInit();
    if (Places.Children().size() > MostPlaces)
        throw Places.Source().Fault(
            fmt::format("{} places, where the banner takes at most {}", Places.Children().size(), MostPlaces));
    areas.resize(Places.Children().size());
    OnClick("Banner", [this] {
        SoundExtension::PlayUISound(SoundID::UI_Close);
        tuckedAway = true;
        Hide();
    });
}

void SaveNoticeForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    Say(userData.As<std::string>());
    tuckedAway = false;
    sinceLook = LookSeconds;
    Hide();
}

// Looks at once when a form opens or closes, and now and then for what changes within them.
void SaveNoticeForm::OnUpdate(float elapseSeconds)
{
    sinceLook += elapseSeconds;
    settling -= elapseSeconds;
    const size_t forms = Game::UI().OpenForms().size();
    // A chosen piece brings out the bar's buttons at once, and the next tap must find them and not the banner: the
    // banner makes room for them in the same frame.
    if (place == OnInfoBar.SiblingIndex()) {
        const ItemInfoShow* bar = ShownBar();
        Cover cover(areas, The<Stage>().Screen(), bar ? &bar->Bar() : nullptr, 1u << place);
        if (bar)
            cover.Take(bar->Bar(), The<Stage>().Screen(), 0);
        if (!bar || (cover.controls >> place & 1))
            sinceLook = LookSeconds;
    }
    if (tuckedAway)
        return;
    if (std::exchange(formCount, forms) != forms) {
        settling = SettleSeconds; // a dialog that comes bounces in before it settles
        steadyFrames = 0;
    } else if (++steadyFrames, sinceLook < LookSeconds && !nextScene) {
        return;
    }
    sinceLook = 0;
    Place(Look());
}

SaveNoticeForm::Survey SaveNoticeForm::Look()
{
    const Rect screen = The<Stage>().Screen();
    const ItemInfoShow* shown = ShownBar();
    const Widget* bar = shown ? &shown->Bar() : nullptr;
    // Over the bar's words, between the button of the chain and whatever the chosen piece offers at the right.
    bool roomOnBar = false;
    if (bar) {
        Rect words = OnScreen(*bar);
        const float gap = Inset * words.Size().x / bar->Size().x;
        const float width = words.Size().x;
        words = {words.min + gap, words.max - gap};
        words.min.x = RightEdge(shown->ChainButton()) + gap;
        words.max.x = std::min(words.max.x, LeftOfControls(*bar, words.min.x, words.max.x + gap) - gap);
        roomOnBar = words.Size().x >= LeastShareOfTheBar * width;
        Stretch(OnInfoBar, words);
    }
    for (size_t index = 0; index < areas.size(); ++index)
        areas[index] = OnScreen(*Places.Children()[index]);

    Survey survey;
    const uint32_t onBar = 1u << OnInfoBar.SiblingIndex();
    if (!roomOnBar)
        survey.covered |= onBar;
    survey.taken = survey.covered;
    // While the scene changes beneath the curtain, what lies there is no guide: the banner stays where it is until
    // the curtain has gone, and then takes its place on the next scene.
    survey.changing = Game::Procedure().Current<ProcedureChange>() != nullptr;
    for (const FormLogic* form : Game::UI().OpenForms()) {
        if (form == this || !form->Active())
            continue;
        if (const auto* curtain = dynamic_cast<const Curtain*>(form)) {
            survey.changing = survey.changing || !curtain->lifting;
            continue;
        }
        // The banner keeps to the place that the screen leaves it, and a dialog, which is for a moment, doesn't send
        // it elsewhere: it shows over the dialog's shade and frame, and where what the dialog offers to fingers reaches
        // its place, the dialog lies over it until it goes.
        const Node* frame = form->Root().Find("Panel/Bg");
        Cover cover(areas, screen, frame ? frame : bar, frame ? ~0u : onBar);
        cover.Take(form->Root(), screen, 0);
        if (frame) {
            survey.overlaid |= cover.fingers;
        } else {
            survey.covered |= cover.controls;
            survey.taken |= cover.fingers;
        }
    }
    if (GameMain::HasBoard() && GameMain::Board().IsOpen()) {
        const uint32_t board = Cover(areas, screen).Under(BoardArea());
        survey.covered |= board;
        survey.taken |= board;
    }
    return survey;
}

// Keeps its place on a screen while no control of the screen or the board comes over it, so that it doesn't wander,
// nor come and go with what spins or bobs about a control, as the rays of the reward bar do. A dialog that reaches its
// place lies over it, and it shows there again as the dialog goes. A change of scene it rides out where it is, and
// then goes straight to its place on the next one; it fades in only where it wasn't shown.
void SaveNoticeForm::Place(const Survey& survey)
{
    const auto bit = [](uint32_t places, int index) { return (places >> index & 1) != 0; };
    // Through a change of scene it keeps the last scene's place, and as the curtain goes it takes the next scene's own,
    // once the next scene's forms are all in.
    nextScene = nextScene || (std::exchange(riding, survey.changing) && !survey.changing);
    const bool choose = nextScene && steadyFrames > 1 && !Game::UI().AnyLoading();
    nextScene = nextScene && !choose;
    if (place >= 0 && !choose && (survey.changing || nextScene || !bit(survey.taken, place))) {
        Banner.SetActive(survey.changing || !bit(survey.overlaid, place));
        return;
    }
    const bool shown = place >= 0 && Banner.Active();
    if (!shown && (survey.changing || settling > 0))
        return;
    for (int index = 0; index < static_cast<int>(areas.size()); ++index) {
        if (!bit(survey.covered, index)) {
            place = index;
            Banner.SetParent(*Places.Children()[index]);
            const bool onBar = index == OnInfoBar.SiblingIndex();
            Icon.SetActive(!onBar);
            NoticeText.SetLeftOffset(onBar ? WordsOnBar : WordsBesideIcon);
            Banner.SetActive(survey.changing || !bit(survey.overlaid, index));
            if (!shown) {
                Banner.alpha = 0;
                fading = Play(Tweens::Fade(Banner, 1, FadeTime));
            }
            return;
        }
    }
    if (!survey.changing)
        Hide();
}

void SaveNoticeForm::Hide()
{
    place = -1;
    fading.Stop();
    Banner.SetActive(false);
}

} // namespace Lumbrook
