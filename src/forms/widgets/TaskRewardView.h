// A small picture of a reward with its amount beside it.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook {

class TaskRewardView : public View {
public:
    using View::View;

    void Init(const Sprite* sprite, std::string_view text)
    {
        SetActive(true);
        Image.sprite = sprite;
        NumText.SetText(text);
    }
    void Init(RewardType type, int count) { Init(UIHelper::GetRewardSprite(type), std::to_string(count)); }

private:
    Engine::Image& Image = Bind<Engine::Image>("Image");
    Label& NumText = Bind<Label>("NumText");
};

} // namespace Lumbrook
