// The base of a form whose content starts afresh each day, also when the day ends while it is open.
#pragma once

#include "framework/ui/UGuiForm.h"

#include <cstdint>

namespace Lumbrook {

class DailyForm : public UGuiForm {
public:
    using UGuiForm::UGuiForm;

protected:
    void OnOpen(const Argument& userData) override;
    void OnUpdate(float elapseSeconds) override;
    /// Draws the saved state: on opening, and whenever a new day may have begun.
    virtual void InitState() = 0;

private:
    int64_t shownAt = 0;
};

} // namespace Lumbrook
