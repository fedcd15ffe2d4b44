// The base of every form: its place in the sorting order, its fade and bounce, and closing by a click beside it.
#pragma once

#include "engine/runtime/FormService.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Pellfold {

/// An override of OnInit, OnOpen, OnResume or OnDepthChanged calls the one here first.
class UGuiForm : public FormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    using FormLogic::FormLogic;

    void Close(bool ignoreFade = true);

    int Depth() const { return Root().SortingOrder(); }
    int OriginalDepth() const { return originalDepth; }
    static void SetMainFont(Font font);

protected:
    /// Whether a click on "Panel" outside "Panel/Bg" closes the form.
    virtual bool ClickBgClose() const { return true; }

    void OnInit() override;
    void OnOpen(const Argument& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// What a close button usually does: the closing sound, and Close.
    void CloseBtnClick();

    bool openFade = true;
    bool canClose = true;

private:
    void FadeIn();
    Tween FadeToAlpha(float alpha) const;
    Routine SizeEffectOpen(Node& content);

    int originalDepth = Root().order;
    Owner effects{this};
};

} // namespace Pellfold
