// The base of a pop-up that shows off a find for a moment, after which a tap anywhere collects it.
#pragma once

#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class CollectForm : public UGuiForm {
public:
    explicit CollectForm(Mount mount);

protected:
    void OnOpen(const Argument& userData) override;
    /// Called once at most for each opening.
    virtual void Collect() = 0;

private:
    bool ClickBgClose() const final { return false; }

    Node& ClickTextObj = Bind("ClickTextObj");
};

} // namespace Lumbrook
