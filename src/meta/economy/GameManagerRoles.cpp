// GameManager: the companions, their affection and their stars.
#include "data/GameSetting.h"
#include "data/RewardRows.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/Saturating.h"

namespace Lumbrook {
namespace {

RoleData& Roles()
{
    return GameSetting::CurRoleData();
}

/// Companion 1002 may also be called 2.
int IndexOf(int id)
{
    return id % 1000 - GameConstant::FirstDailyRole % 1000;
}

int IdOf(int index)
{
    return GameConstant::FirstDailyRole + index;
}

bool Unlocked(int index)
{
    // An id below the first companion's gives a negative index. This test comes before any read of
    // StarNums or Xps, which have entries for unlocked companions only.
    return index >= 0 && index < Roles().UnlockNum;
}

const DRRole* StarRow(int id, int level)
{
    // Companion 1002 with 3 stars has row 2 * 1000 + 3 = 2003. Null means that no star is left to
    // earn.
    return Table<DRRole>().Find(id % 1000 * 1000 + level);
}

/// Whether the companion has joined and has a star left to earn.
bool Growing(int index)
{
    return Unlocked(index) && StarRow(IdOf(index), Roles().StarNums[index]);
}

} // namespace

int GameManager::RoleNum() const
{
    return Roles().UnlockNum;
}

int GameManager::RoleStar(int id) const
{
    return Unlocked(IndexOf(id)) ? Roles().StarNums[IndexOf(id)] : 0;
}

int GameManager::RoleXp(int id) const
{
    const int index = IndexOf(id);
    if (!Unlocked(index))
        return 0;
    // Once the last star is earned, the saved xp gives way to the full amount.
    return Growing(index) ? Roles().Xps[index] : RoleMaxXp(index);
}

int GameManager::RoleMaxXp(int id, int level) const
{
    // After the last star the level has no row of its own, so the nearest lower one serves: if the
    // rows end at 4, level 5 gets the xp of level 4.
    for (; level >= 0; --level)
        if (const DRRole* row = StarRow(id, level))
            return row->Xp;
    throw Error("the table {} has no row for companion {}", DRRole::TableName, id);
}

int GameManager::RoleMaxXp(int index) const
{
    return RoleMaxXp(IdOf(index), RoleStar(IdOf(index)));
}

std::vector<ItemCount> GameManager::RoleReward(int id, int level) const
{
    const DRRole* row = StarRow(id, level);
    return row ? row->Rewards() : std::vector<ItemCount>{};
}

bool GameManager::IsGetReward(int index) const
{
    return Growing(index) && Roles().Xps[index] >= RoleMaxXp(index);
}

bool GameManager::HasRoleReward() const
{
    for (int index = 0; index < RoleNum(); ++index)
        if (IsGetReward(index))
            return true;
    return false;
}

// Here `num` is xp; the star itself comes in GetRoleReward.
void GameManager::AddRoleStar(int roleId, int num)
{
    const int index = IndexOf(roleId);
    if (!Growing(index))
        return;
    SaturatingAdd(Roles().Xps[index], num);
    GameSetting::SaveRole();
    Fire<RoleChangeEventArgs>(index);
}

// Trades xp for a star and keeps the surplus: 130 xp with a maxXp of 100 leaves 30. Read maxXp
// from RoleMaxXp before the call, since the new star moves that on to the next row. The items of
// RoleReward aren't granted here.
void GameManager::GetRoleReward(int index, int maxXp)
{
    if (!IsGetReward(index))
        return;
    Roles().Xps[index] -= maxXp;
    ++Roles().StarNums[index];
    GameSetting::SaveRole();
}

void GameManager::UnlockRole()
{
    if (RoleNum() >= GameConstant::MaxRoleNum)
        return;
    // Both lists grow along with UnlockNum, so that an index below it has an entry in each.
    ++Roles().UnlockNum;
    Roles().StarNums.push_back(0);
    Roles().Xps.push_back(0);
    GameSetting::SaveRole();
    if (RoleNum() == 1)
        Fire<OpenGameFuncEventArgs>(FunctionType::ShowPet);
}

} // namespace Lumbrook
