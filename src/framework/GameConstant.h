// The game's fixed rules, names and small lookup tables.
#pragma once

#include "engine/core/Lookup.h"
#include "framework/Enums.h"

#include <array>

namespace Lumbrook::GameConstant {

// The values that procedures hand on.
inline constexpr auto ProcedureNextScene = "NextScene";
inline constexpr auto ProcedureGameMode = "GameMode";
inline constexpr auto ProcedureAppInit = "AppInit";
inline constexpr auto ProcedureUIForm = "UIFromId";

// The home map. The first view holds the castle a little left of the middle and low, so that the prices over the
// fallen tree and the piglet stand clear of the map's buttons at the right.
inline constexpr float InitCameraX = -2.8f;
inline constexpr float InitCameraY = 0.6f;
inline constexpr float ElfZ = -30;

// Interface sprites.
inline constexpr auto GoldUISprite = "UI_icon_gold";
inline constexpr auto DiamondUISprite = "UI_icon_Diamonds";
inline constexpr auto EnergyUISprite = "UI_icon_power";
inline constexpr auto ExpUISprite = "UI_icon_exp";
inline constexpr auto AdsUISprite = "UI_icon_advert";
inline constexpr auto SignInBGSprite_ReadySign = "UI_Background_N";
inline constexpr auto SignInBGSprite_Signed = "UI_Background_M";
inline constexpr auto SignInBGSprite_ReadySignBig = "UI_Background_O_1";
inline constexpr auto SignInBGSprite_SignedBig = "UI_Background_O";
inline constexpr auto ChainSprite_Normal = "UI_Background_A";
inline constexpr auto ChainSprite_CurItem = "UI_Background_V";
inline constexpr auto ChainSprite_NoFound = "UI_Background_F";
inline constexpr auto ItemBGSprite_Normal = "UI_Pic_Checker";
inline constexpr auto ItemBGSprite_Top = "Function_TopFrame";
inline constexpr auto NoItemImgShow = "UI_Icon_Ask";

// Rewards and energy.
inline constexpr int FirstItemId = 100;     ///< a smaller reward id is a RewardType
inline constexpr int BridgeCategory = 1000; ///< its items complete a task on the map instead of going to a board
inline constexpr int MaxEnergy = 100;       ///< where regeneration stops
inline constexpr int EnergyTime = 120;      ///< seconds for each point

// The shop.
inline constexpr int ShopFlashMaxNum = 5;        ///< units of each flash item
inline constexpr int ShopItemReflashDiamond = 5; ///< the price of new shelves
inline constexpr int ShopMaxWatchAdNum = 5;      ///< energy packs a day for ads
inline constexpr int ShopFreeEnergyNum = 3;      ///< free energy packs a day

/// The gift that is offered on reaching a level.
inline constexpr Engine::Lookup<int, 4> LevelGift{{{6, 1001}, {8, 1002}, {13, 1003}, {15, 1004}}};
inline constexpr Engine::Lookup<const char*, 4> GiftPrices{
    {{1001, "$2.99"}, {1002, "$4.99"}, {1003, "$4.99"}, {1004, "$6.99"}}};

/// The store product of each branch's pass.
inline constexpr Engine::Lookup<const char*, 4, BranchType> EventGiftId{{
    {BranchType::Mermaid, "morvel_mermaid_pass"},
    {BranchType::Sister, "morvel_palace_pass"},
    {BranchType::Boy, "morvel_palace_pass"},
    {BranchType::Pet, "morvel_palace_pass"},
}};

// Orders and companions.
inline constexpr int TreasureDayNum = 5; ///< treasure orders a day
inline constexpr int HeroineRole = 1001;
inline constexpr int DragonRole = 1010;
inline constexpr int FirstDailyRole = 1002;
inline constexpr int MaxRoleNum = 3;
inline constexpr std::array RoleUnlockTasks{8, 33, 87}; ///< the story tasks that each bring a companion
inline constexpr Engine::Lookup<const char*, 4> Roles{
    {{1001, "Emily"}, {1002, "Joyce"}, {1003, "Sophia"}, {1004, "Ryder"}}};
inline constexpr Engine::Lookup<const char*, 4> RolesHead{
    {{1001, "UI_Role_Sister1"}, {1002, "UI_Role_Pig2"}, {1003, "UI_Role_Sister2"}, {1004, "UI_Role_Man1"}}};
inline constexpr Engine::Lookup<const char*, 4> RoleTaskHead{
    {{1001, "UI_Sister_1"}, {1002, "UI_Pig_1_1"}, {1003, "UI_Sister_1"}, {1004, "UI_Prince_1"}}};

// The board and the bag.
inline constexpr int MaxRow = 9;
inline constexpr int BranchMaxRow = 9;
inline constexpr int MaxCol = 7;
inline constexpr int initInventoryNum = 5;

// What a merge brings besides its result.
inline constexpr int fixDropLevel = 5; ///< the lowest result that also drops an experience piece
inline constexpr int fixDrop = 23001;
inline constexpr int ExpDrop = 23001;
inline constexpr int BubbleFixDrop = 21002;   ///< inside the periodic bubble
inline constexpr int BubbleBreakDrop = 22004; ///< left by a bubble that has timed out

/// A result of level L plays entry (L - 1) % 5 + 1.
inline constexpr Engine::Lookup<SoundID, 5> MergeSound{{
    {1, SoundID::Merge_0},
    {2, SoundID::Merge_1},
    {3, SoundID::Merge_2},
    {4, SoundID::Merge_3},
    {5, SoundID::Merge_4},
}};

// The player levels at which features open.
inline constexpr int ShopOpenLevel = 3;
inline constexpr int BagOpenLevel = 3;
inline constexpr int TreasureOpenLevel = 4;
inline constexpr int LuckyOpenLevel = 5;
inline constexpr int SignOpenLevel = 6;
inline constexpr int SellOpenLevel = 6;
inline constexpr int RoleOpenLevel = 7;
inline constexpr int ReviewLevel = 8;
inline constexpr int ActivityOpenLevel = 9;
inline constexpr int BranchOpenLevel = 15;
inline constexpr std::array UnlockBranchLevel{15, 22, 100, 100}; ///< of branches 1 to 4

/// The priorities of the pop-ups that wait their turn.
namespace TaskPriority {
inline constexpr int Review = 5;
inline constexpr int ShowGift = 7;
inline constexpr int LevelUp = 10;
inline constexpr int Talk = 15;
inline constexpr int MainTask = 20;
} // namespace TaskPriority

} // namespace Lumbrook::GameConstant
