// The kinds of step that wait their turn in the pop-up queue.
#pragma once

#include "framework/Enums.h"
#include "framework/ui/TaskComponent.h"

#include <optional>

namespace Lumbrook {

/// What the form of a step is opened with. It reads the step's UserData, and completes the step when it is done.
using PopupStep = std::shared_ptr<TaskBase>;

/// Holds the queue while a finished story task plays on the map.
class TaskCompleteTask : public TaskBase { };

/// Never holds the queue in vain: it waits while another copy of its form is open, and gives up if the form won't open.
class FormStep : public TaskBase {
public:
    void OnStart() override;
    void OnUpdate(float elapseSeconds) override;

protected:
    virtual UIFormId Form() const = 0;
    virtual Argument FormArgument() { return shared_from_this(); }
    virtual void OnRequested() { }

private:
    void TryOpen();

    std::optional<int> formSerialId;
};

/// UserData: the id of the conversation's first line.
class TalkTask : public FormStep {
public:
    int TalkId() const { return UserData.As<int>(); }

private:
    UIFormId Form() const override { return UIFormId::TalkForm; }
};

class LevelUpTask : public FormStep {
    UIFormId Form() const override { return UIFormId::LevelUpForm; }
};

class ReviewTask : public FormStep {
    UIFormId Form() const override { return UIFormId::ReviewForm; }
};

/// UserData: the offer, with which the form is opened. The queue doesn't wait for it to close.
class OpenGiftTask : public FormStep {
    UIFormId Form() const override { return UIFormId::GiftForm; }
    Argument FormArgument() override { return UserData; }
    void OnRequested() override { OnComplete("gift shown"); }
};

} // namespace Lumbrook
