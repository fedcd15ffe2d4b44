#include "forms/system/SaveNoticeForm.h"

#include "board/BoardManager.h"
#include "board/grid/Board.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureChange.h"

#include <span>

namespace Lumbrook {
namespace {

constexpr float LookSeconds = 0.25f;

Rect OnScreen(const Node& node)
{
    return (Stage::InterfaceToScreen() * node.WorldTransform()).Bounds(node.Bounds());
}

/// What one form puts over each of the banner's places: its controls with all that they hold, and whatever it draws.
class Cover {
public:
    Cover(std::span<const Rect> places, const Rect& screen) : places(places), screen(screen) { }

    uint32_t controls = 0; ///< a bit for each place
    uint32_t drawn = 0;
    /// A control as large as the screen dims whatever lies beneath, and keeps fingers from it.
    bool shade = false;

    void Take(const Node& node, const Rect& clip, bool inControl)
    {
        if (!node.Active())
            return;
        Rect inside = clip;
        if (node.IsWidget()) {
            const auto& widget = static_cast<const Widget&>(node);
            const Rect area = OnScreen(widget).Intersect(clip);
            const bool control = widget.blocksTouch || widget.WantsClicks() || widget.WantsDrags();
            if (control && glm::all(glm::greaterThanEqual(area.Size(), screen.Size() - 1.f))) {
                shade = true;
            } else if (!area.Empty()) {
                const uint32_t under = Under(area);
                if (control || inControl)
                    controls |= under;
                if (dynamic_cast<const Image*>(&widget) || dynamic_cast<const Label*>(&widget))
                    drawn |= under;
            }
            inControl = inControl || control;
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
    shadeSerial = -1;
    sinceLook = LookSeconds;
    Hide();
}

// Looks at once when a form opens or closes, and now and then for what changes within them.
void SaveNoticeForm::OnUpdate(float elapseSeconds)
{
    sinceLook += elapseSeconds;
    settling -= elapseSeconds;
    const size_t forms = Game::UI().OpenForms().size();
    if (tuckedAway || (std::exchange(formCount, forms) == forms && sinceLook < LookSeconds))
        return;
    sinceLook = 0;
    const Survey survey = Look();
    if (std::exchange(shadeSerial, survey.shadeSerial) != survey.shadeSerial) {
        Hide(); // the banner steps aside while a dialog comes or goes
        settling = SettleSeconds;
    }
    Place(survey);
}

SaveNoticeForm::Survey SaveNoticeForm::Look()
{
    const Rect screen = The<Stage>().Screen();
    for (size_t index = 0; index < areas.size(); ++index)
        areas[index] = OnScreen(*Places.Children()[index]);

    Survey survey;
    const auto& forms = Game::UI().OpenForms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (*form == this || !(*form)->Active())
            continue;
        if (dynamic_cast<const Curtain*>(*form)) {
            survey.covered = ~0u; // the screen is changing
            return survey;
        }
        Cover cover(areas, screen);
        cover.Take((*form)->Root(), screen, false);
        if (cover.shade) {
            survey.covered |= cover.controls | cover.drawn;
            survey.shadeSerial = (*form)->SerialId();
            return survey;
        }
        survey.covered |= cover.controls;
    }
    if (GameMain::HasBoard() && GameMain::Board().IsOpen())
        survey.covered |= Cover(areas, screen).Under(BoardArea());
    return survey;
}

// Keeps its place while that stays free, so that it doesn't wander.
void SaveNoticeForm::Place(const Survey& survey)
{
    const auto free = [&](int index) { return (survey.covered >> index & 1) == 0; };
    if (place >= 0 && free(place))
        return;
    Hide();
    if (settling > 0)
        return;
    for (int index = 0; index < static_cast<int>(areas.size()); ++index) {
        if (free(index)) {
            place = index;
            Banner.SetParent(*Places.Children()[index]);
            Banner.SetActive(true);
            Banner.alpha = 0;
            fading = Play(Tweens::Fade(Banner, 1, FadeTime));
            return;
        }
    }
}

void SaveNoticeForm::Hide()
{
    place = -1;
    fading.Stop();
    Banner.SetActive(false);
}

} // namespace Lumbrook
