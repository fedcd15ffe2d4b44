// The content under check, and the questions that every subject asks of it.
#pragma once

#include "assets/TableSources.h"
#include "assets/Texts.h"
#include "assets/art/Art.h"
#include "data/CheckerObjectInfo.h"
#include "data/Tables.h"

#include <array>
#include <initializer_list>

namespace Assets {

inline constexpr int BranchCount = 4;

/// The ids of a chain are its base plus the level.
inline constexpr int ChainSpan = 100;
constexpr int ChainBase(int item)
{
    return item - item % ChainSpan;
}

/// A board's starting layout.
struct BoardSource : Lumbrook::CheckerObjectInfo {
    std::vector<std::string> rowWhere;

    std::string Where(size_t cell) const;
};

class Review {
public:
    Review(const Path& folder, const Art& art, Problems& problems);

    const Path folder;
    const Art& art;
    Problems& problems;

    // A board that can't be read has no cells.
    BoardSource mainBoard;
    std::array<BoardSource, BranchCount> branchBoards;
    BoardSource activityBoard;

    template <class Row>
    const std::vector<Sourced<Row>>& Rows() const
    {
        return tables.Of<Row>().rows;
    }

    template <class Row>
    const Sourced<Row>* Find(int id) const
    {
        return tables.Of<Row>().Find(id);
    }

    /// Where to blame a table for what it lacks.
    template <class Row>
    std::string Top() const
    {
        return tables.Of<Row>().file.string() + ":1";
    }

    /// Reports the rule unless it holds, and returns whether it does.
    template <class... Args>
    bool Expect(bool holds, std::string_view where, fmt::format_string<Args...> rule, Args&&... args)
    {
        if (!holds)
            problems.Add(where, rule, std::forward<Args>(args)...);
        return holds;
    }

    /// The row that `where` refers to, if it exists.
    template <class Row>
    const Sourced<Row>* ExpectRow(int id, std::string_view where)
    {
        const auto* row = Find<Row>(id);
        Expect(row, where, "there is no {} row {}", Row::TableName, id);
        return row;
    }

    /// The row that the game's code refers to, if it exists.
    template <class Row>
    const Sourced<Row>* ExpectRow(int id)
    {
        return ExpectRow<Row>(id, Top<Row>());
    }

    template <class Row>
    void ExpectRows(int first, int last)
    {
        for (int id = first; id <= last; ++id)
            ExpectRow<Row>(id);
    }

    /// The game counts its way from each of these ids, so the rows must start there and leave no gap.
    template <class Row>
    void ExpectRunsFrom(std::initializer_list<int> firstIds)
    {
        for (const int id : firstIds)
            ExpectRow<Row>(id);
        for (const auto& row : Rows<Row>())
            Expect(std::ranges::count(firstIds, row.Id) > 0 || Find<Row>(row.Id - 1), row.where,
                   "the game never gets here, since there is no row {}", row.Id - 1);
    }

    void ExpectText(std::string_view key, std::string_view where);
    void ExpectSprite(const Atlas& atlas, std::string_view sprite, std::string_view where);

    /// A currency or an item, and how many.
    void ExpectReward(Lumbrook::ItemCount reward, std::string_view where);

private:
    BoardSource ReadBoard(std::string_view name);

    const TableSources tables;
    const Texts texts;
};

} // namespace Assets
