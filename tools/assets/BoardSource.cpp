/*
 * Reads a board from text, one line for each row, and throws at the first mistake with the file
 * and line.
 */
#include "assets/BoardSource.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Assets {
namespace {

BoardSource::Cell ParseCell(std::string_view word, std::string_view where)
{
    using enum BoardSource::Cover;
    if (word == ".")
        return {};
    if (word == "L")
        return {.cover = Lock};
    // The letter is cut off before the number is read: "12n" is item 12 under Net, "12p" is item
    // 12 under Box, and "12" has no cover.
    const auto cover = word.ends_with('n') ? Net : word.ends_with('p') ? Box : None;
    const auto item = Engine::ParseNumber<int>(word.substr(0, word.size() - (cover == None ? 0 : 1)));
    if (!item || *item <= 0)
        throw Engine::Error("{}: '{}' should be a dot, L, or an item with perhaps n or p after it", where, word);
    return {*item, cover};
}

} // namespace

BoardSource BoardSource::Read(const Path& file)
{
    const std::string text = Engine::ReadFile(file);
    BoardSource board;
    int filled = 0;
    int number = 0;
    for (const auto line : Engine::SplitLines(text)) {
        const std::string where = fmt::format("{}:{}", file.string(), ++number);
        const auto words = Engine::SplitWords(line);
        // Skipped lines have been counted already, so the numbers in errors match the file.
        if (words.empty() || words.front().starts_with('#'))
            continue;
        // Tested before filled grows, so a tenth row throws instead of being written past the end
        // of the array.
        if (filled == Rows || words.size() != Columns)
            throw Engine::Error("{}: a board has {} lines of {} cells", where, Rows, Columns);
        Row& row = board.rows[filled++];
        row.where = where;
        for (int column = 0; column < Columns; ++column)
            row.cells[column] = ParseCell(words[column], where);
    }
    if (filled < Rows)
        throw Engine::Error("{}:{}: a board has {} lines of {} cells", file.string(), number, Rows, Columns);
    return board;
}

} // namespace Assets
