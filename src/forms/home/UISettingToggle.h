// An on-off switch of the settings. It shows what it is told, and leaves the switching to its callback.
#pragma once

#include "engine/runtime/View.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class UISettingToggle : public View {
public:
    using View::View;

    void Init(bool on, std::function<void()> callback)
    {
        OnClick("", std::move(callback));
        ChangeState(on);
    }
    void ChangeState(bool on) { OnImage.SetActive(on); }

private:
    Node& OnImage = Bind("OnImage");
};

} // namespace Lumbrook
