// Asks, when the player closes the window while saving fails, whether to play on or to quit and lose what changed
// since the last write.
#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

/// Opened with the question, which names the time of the last write.
class SaveQuitForm : public UGuiForm {
public:
    explicit SaveQuitForm(Mount mount);

    const std::string& Question() const { return QuestionText.Text(); }

private:
    void OnOpen(const Argument& userData) override;

    Label& QuestionText = Bind<Label>("QuestionText");
};

} // namespace Lumbrook
