// One day of the sign-in week, which a tap claims when its turn has come.
#pragma once

#include "forms/widgets/GiftItem.h"
#include "framework/GameConstant.h"
#include "framework/ItemCount.h"

namespace Lumbrook {

enum class SignInType { HaveSign, ReadySign, NotReady };

class SignInItem : public View {
public:
    explicit SignInItem(Mount mount, const char* plainSprite = GameConstant::SignInBGSprite_Signed,
                        const char* readySprite = GameConstant::SignInBGSprite_ReadySign);

    /// Takes as many of the day's rewards as it has room for.
    void Init(int day, SignInType type);

private:
    bool Claimable() const;
    void ShowState();
    void SignBtnClick();

    Image& SignBtn = Bind<Image>("SignBtn");
    Label& DayText = Bind<Label>("DayText");
    Node& Effect = Bind("Effect");
    Node& SignMask = Bind("SignMask");
    std::deque<GiftItem> Rewards = Each<GiftItem>("Rewards");

    const char* plainSprite;
    const char* readySprite;
    std::vector<ItemCount> rewards;
    SignInType curtype = SignInType::NotReady;
};

/// The seventh day.
class SignInBigItem : public SignInItem {
public:
    explicit SignInBigItem(Mount mount)
        : SignInItem(mount, GameConstant::SignInBGSprite_SignedBig, GameConstant::SignInBGSprite_ReadySignBig)
    {
    }
};

} // namespace Lumbrook
