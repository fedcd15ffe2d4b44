#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {

/// The root of the interface, which is always as large as the screen.
class ScreenWidget final : public Widget {
    void Settle() const override { const_cast<ScreenWidget*>(this)->sizeDelta = The<Stage>().ScreenSize(); }
};

} // namespace

Runtime::Runtime(const Surroundings& outside, std::string assetRoot, SaveSchema schema,
                 std::unique_ptr<SettingStore> carried)
    : surroundings(outside),
      settings(carried ? std::move(carried)
                       : std::make_unique<SettingStore>(outside.saveFolder, std::move(schema), true, &outside.clock)),
      resources(outside.assetFolder, assetRoot), localization(outside.systemLanguage),
      templates(*resources, *localization, std::move(assetRoot)), stage(std::make_unique<ScreenWidget>()),
      touch(*stage), scenes(*templates), sounds(outside.audio, *resources), entities(*templates), forms(*templates),
      lastRealSeconds(outside.clock.RealSeconds())
{
}

void Runtime::Update(float elapseSeconds)
{
    // What was asked for and announced in the last frame comes first, so that this frame's input meets all of it.
    resources->doubleSize = stage->DoubleSize();
    resources->Update();
    events->Update();
    touch->Update();
    scheduler->Update(elapseSeconds);
    procedures->Update(elapseSeconds);
    forms->Update(elapseSeconds);
    sounds->Update(elapseSeconds);

    const double now = surroundings->clock.RealSeconds();
    settings->Update(now - std::exchange(lastRealSeconds, now));
    entities->EndFrame();
    stage->EndFrame();
}

bool Runtime::Shutdown(bool ending)
{
    procedures->Shutdown();
    forms->Shutdown();
    entities->Shutdown();
    // A run that stops before its start has decided leaves the folder as it was, as it should: that is no failure.
    return !settings->Writing() || (ending ? settings->SaveLast() : settings->Save());
}

} // namespace Engine
