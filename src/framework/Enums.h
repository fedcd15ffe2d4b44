// The enumerations that the whole game shares; saves, tables and layouts hold their numbers.
#pragma once

namespace Lumbrook {

/// Which board is played.
enum class GameMode { Undefined, Normal, Branch, Activity };

/// What a reward id below GameConstant::FirstItemId stands for.
enum class RewardType { Undefined = 0, Gold = 1, Diamond = 2, Exp = 3, Energy = 4, InfiniteEnergy = 32 };

enum class ItemType {
    Undefined,
    Normal,
    ResBox, ///< a generator
    Prop,
    Chest,
    Reward,  ///< pays when tapped
    Special, ///< a box that is fed before it produces
};

enum class ResBoxType {
    Normal = 1,     ///< recharges on a timer
    AutoDrop = 2,   ///< recharges and drops its products by itself
    NoTimeCold = 3, ///< never recharges
};

enum class SpecialBoxType { A_Box = 1, B_Box = 2 };

/// What covers a cell.
enum class CheckerType { Undefined = 0, NormalChecker = 11, SpiderNet = 22, PaperBox = 33, Locked = 44 };

enum class TaskState { Create, Doing, Ready, Done };

enum class BranchType { Undefined, Mermaid, Sister, Boy, Pet };

/// A feature that opens during play.
enum class FunctionType { ShowPet };

/// The pages of the shop.
enum class ShopType { Gift, Daily, Flash, Energy, Diamond, Gold };

enum class ShopPriceType { Free, Gold, Diamond, Dollar, Ads };

/// The fixed shelves of the shop. The keys of a branch's and an activity's shelves are computed from its type.
enum class ShopItemType {
    Daily = 2,
    Energy = 6,
    Diamond = 7,
    Gold = 8,
    NormalRefresh_Up = 31,
    NormalRefresh_Down = 32,
    Activity_Down = 201,
};

/// The red dots of the home screen.
enum class TipType { Role, Shop, Treasure, Lucky, SignIn, Task };

/// What a rewarded ad is watched for.
enum class AdsPosition { AddEnergy = 1, Bubble, Treasure, LuckyReward, SpeedUp, DeleteTask };

enum class NoviceGuideStep {
    First1,
    First2,
    First3,
    First4,
    First5,
    Talk,
    Talk2,
    ShowEnter,
    EnterChecker,
    Merge1,
    Merge2,
    Merge3,
    Produce1,
    Produce2,
    Merge4,
    Merge5,
    ClickGameTask,
    ClickStar,
    BackMainScene,
    CompleteTask,
    TempEnd,
    LevelUp,
    ClickBottomItem,
    WaitInventory,
    GuideAllDone,
};

/// Rows of the Sound table, then rows of the UISound table, which is why the numbers repeat.
enum class SoundID {
    Merge_0 = 1000,
    Merge_1 = 1001,
    Merge_2 = 1002,
    Merge_3 = 1003,
    Merge_4 = 1004,
    AddEnergy = 1005,
    AddExp = 1006,
    NewBubble = 1007,
    BreakeBubble = 1008,
    BubbleAutoFade = 1009,
    ChangeItem = 1010,
    ChestDrop = 1011,
    ClickItem = 1012,

    UI_Click = 1000,
    UI_Gold = 1001,
    UI_Diamond = 1002,
    UI_LevelUp = 1003,
    UI_OrderCreate = 1004,
    UI_OrderDone = 1005,
    UI_Tab = 1006,
    UI_TaskDone = 1007,
    UI_GetReward = 1008,
    UI_Close = 1009,
    UI_TalkShow = 1010,
    UI_CheckerUnlock = 1011,
    UI_EnterChecker = 1012,
    UI_LuckySpin = 1013,
    UI_LuckyReward = 1014,
    UI_TreasureStart = 1015,
    UI_TreasureDone = 1016,
    UI_Energy = 1017,
    UI_Xp = 1018,
};

/// Rows of the UIForm table.
enum class UIFormId {
    Undefined = 0,
    MainForm = 100,
    ItemEffectForm = 101,
    LoadForm = 102,
    TipForm = 103,
    GoldEffectForm = 104,
    GameForm = 105,
    TaskForm = 106,
    ShopForm = 107,
    RoleForm = 108,
    MiniGameForm = 109,
    UnLockForm = 110,
    InventoryForm = 111,
    ItemChainForm = 112,
    BranchEventForm = 113,
    SellConfirmForm = 114,
    SignInForm = 115,
    GiftForm = 116,
    LevelUpForm = 117,
    LuckyForm = 118,
    TalkForm = 119,
    NoviceGuideForm = 120,
    TreasureForm = 121,
    FindTreasureForm = 122,
    BranchStoryForm = 123,
    BranchRewardForm = 124,
    SettingForm = 125,
    FavorForm = 126,
    GetShovelForm = 127,
    LoadFormOld = 128,
    ItemAddForm = 129,
    RewardAdsForm = 130,
    RewardForm = 131,
    WaitForm = 132,
    ReviewForm = 133,
    ActivityRewardForm = 134,
    SaveNoticeForm = 135,
    SaveQuitForm = 136,
};

} // namespace Lumbrook
