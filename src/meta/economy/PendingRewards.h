// Keeps what the player has earned but not yet received, so that no reward depends on a view living to its end.
#pragma once

#include "data/Records.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"
#include "framework/ItemCount.h"

#include <optional>
#include <vector>

namespace Lumbrook {

/// Names one list of waiting rewards. The default names none.
enum class RewardTicket {};

class PendingRewards : public GameComponent {
public:
    /// Loads what the last run left unpaid. It comes before any manager that might add to it.
    void Init() override;
    /// Pays that, once every manager is ready. A large sum comes over a few frames.
    void PayLeftovers();

    /// Call it together with the change that earns the rewards. Items go to the main board, or to the activity's.
    /// `paid` is what they pay for: it goes into the wallet's receipts with the first of them that is paid.
    [[nodiscard]] RewardTicket Add(std::vector<ItemCount> rewards, GameMode board = GameMode::Normal,
                                   Receipts paid = {});

    /// Pays a ticket the first time, and does nothing after that. Reward i flies from the interface point `from[i]`,
    /// or from the last point if there are fewer. Without any point nothing flies.
    void Pay(RewardTicket ticket, const std::vector<Vec3>& from = {});
    void Pay(RewardTicket ticket, Vec3 from) { Pay(ticket, std::vector{from}); }

    /// Writes the list to the store if it has changed: the store asks just before each write of the file.
    void HandOver();

    /// Counts what is owed as paid: the list came back older than the wallet, which may hold it already. Where the
    /// wallet keeps receipts, that is only what they can't tell: what pays for nothing that has a receipt, or pays
    /// pieces.
    void SettleOlder();
    /// Counts as paid what is owed for what the wallet has a receipt for already.
    void SettleByReceipts(const Receipts& paid);
    /// What the rewards owed pay for.
    Receipts Owed() const;

private:
    struct Entry {
        OwedReward owed;
        RewardTicket ticket{};
    };

    RewardTicket NextTicket() { return RewardTicket{++issued}; }
    /// Gives the ticket's next reward and says how many pieces that was, at least 1; 0 once the ticket is paid.
    int PayNext(RewardTicket ticket, std::optional<Vec3> from);
    Routine PayInTurn();
    void Save() { unsaved = true; }
    /// The entry's receipts go into the wallet, as its rewards are paid or count as paid.
    static void MoveReceipts(OwedReward& owed);

    std::vector<Entry> entries;
    std::vector<RewardTicket> leftovers;
    int issued = 0;
    bool unsaved = false;
};

} // namespace Lumbrook
