// The guide's opening: five pages, the dragon's flight and the heroine's first words.
#include "forms/home/MainForm.h"
#include "forms/home/NoviceGuideForm.h"
#include "framework/GameConstant.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MainSceneManager.h"
#include "meta/map/entities/StartAnimEntity.h"
#include "services/EventTrack.h"

namespace Lumbrook {
namespace {

using Step = NoviceGuideStep;

constexpr int CurseTalk = 10010;
constexpr int WakingTalk = 1001;
constexpr int ResolveTalk = 1002;

} // namespace

void GuideManager::GuideStart(StartAnimEntity* entity)
{
    animEntity = entity;
    EventTrack::GuideStart();
    EventTrack::GuideStep(1);
    Start(ShowFirstPage());
}

Routine GuideManager::ShowFirstPage()
{
    // The entity that starts the opening and the guide's form are opened separately, so the form
    // may not be there yet.
    co_await Until([this] { return static_cast<bool>(guideForm); });
    guideForm->FirstStep(1);
}

void GuideManager::TurnPage(int page, void (StartAnimEntity::*anim)())
{
    // The page turns even without the entity; only the animation is left out.
    guideForm->FirstStep(page);
    if (animEntity)
        (*animEntity.*anim)();
}

void GuideManager::First_2()
{
    // A second tap on the same page finds the step moved on and turns nothing.
    if (Advance(Step::First1, Step::First2))
        TurnPage(2, &StartAnimEntity::Anim2);
}

void GuideManager::First_3()
{
    if (Advance(Step::First2, Step::First3))
        TurnPage(3, &StartAnimEntity::Anim3);
}

void GuideManager::First_4()
{
    if (Advance(Step::First3, Step::First4))
        TurnPage(4, &StartAnimEntity::Anim4);
}

void GuideManager::First_5()
{
    if (Advance(Step::First4, Step::First5, 2))
        TurnPage(5, &StartAnimEntity::Anim5);
}

void GuideManager::DragonFly()
{
    if (!Advance(Step::First5, Step::Talk))
        return;
    if (animEntity)
        animEntity->Hide();
    // The scene calls DragonFlyEnd when the flight is over. SetMainScene must have run before,
    // which the scene sees to in Enter.
    mainScene->FlyDragon();
}

void GuideManager::DragonFlyEnd()
{
    // The step has been Talk since take-off, so nothing advances here; asking for the tap is what
    // lets the player go on.
    EventTrack::GuideStep(3);
    guideForm->ShowTop(GameConstant::DragonRole, MainUseDataManager::GetTalk(CurseTalk));
    guideForm->AwaitTap(true);
}

void GuideManager::Talk()
{
    if (!Advance(Step::Talk, Step::Talk2))
        return;
    // No tap is awaited while the camera travels back; MoveInitEnd asks for one again.
    guideForm->AwaitTap(false);
    mainScene->MoveToInit();
}

void GuideManager::MoveInitEnd()
{
    guideForm->ShowLeft(GameConstant::HeroineRole, MainUseDataManager::GetTalk(WakingTalk));
    guideForm->AwaitTap(true);
}

void GuideManager::Talk2()
{
    // The request for a tap still stands from MoveInitEnd, so none is made here.
    if (Advance(Step::Talk2, Step::ShowEnter))
        guideForm->ShowLeft(GameConstant::HeroineRole, MainUseDataManager::GetTalk(ResolveTalk));
}

void GuideManager::ShowMainEnter()
{
    // From this step on, SetForm's callback shows a cue each frame, so the hand needs no call
    // here.
    if (Advance(Step::ShowEnter, Step::EnterChecker))
        mainform->ShowGameEnter();
}

} // namespace Lumbrook
