/*
 * Turns the text of a board layout into one flat list of cells. Parse cuts the comment off a line,
 * splits the rest into words and passes them to ParseCell, whose empty result becomes an Error
 * that names file and line. Cells are appended in reading order, so a cell's index is its row
 * times MaxCol plus its column.
 */
#include "data/CheckerObjectInfo.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "framework/GameConstant.h"

#include <optional>

namespace Lumbrook {

namespace {

std::optional<CheckerObjectAttr> ParseCell(std::string_view word)
{
    if (word == ".")
        return CheckerObjectAttr{};
    if (word == "L")
        return CheckerObjectAttr{0, CheckerType::Locked};

    CheckerType cover = CheckerType::NormalChecker;
    // One suffix letter names the cover: "1101n" is item 1101 under a SpiderNet, "1101p" the same
    // item under a PaperBox.
    if (word.ends_with('n') || word.ends_with('p')) {
        cover = word.ends_with('n') ? CheckerType::SpiderNet : CheckerType::PaperBox;
        word.remove_suffix(1);
    }
    // A word that isn't a number becomes 0 and is refused together with the ids that are too low.
    const int item = Engine::ParseNumber<int>(word).value_or(0);
    if (item < GameConstant::FirstItemId)
        return std::nullopt;
    return CheckerObjectAttr{item, cover};
}

} // namespace

CheckerObjectInfo CheckerObjectInfo::Parse(std::string_view text, std::string_view fileName)
{
    CheckerObjectInfo layout;
    int lineNumber = 0;
    for (const std::string_view line : Engine::SplitLines(text)) {
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line. Blank and comment-only
        // lines yield no words and add no row, but they still count in lineNumber.
        const auto words = Engine::SplitWords(line.substr(0, line.find('#')));
        if (!words.empty() && words.size() != GameConstant::MaxCol)
            throw Engine::Error("{}:{}: expected {} cells, found {}", fileName, lineNumber, GameConstant::MaxCol,
                                words.size());
        for (const std::string_view word : words) {
            const auto cell = ParseCell(word);
            if (!cell)
                throw Engine::Error("{}:{}: expected '.', 'L' or an item, found '{}'", fileName, lineNumber, word);
            layout.Checkers.push_back(*cell);
        }
    }
    if (const size_t rows = layout.Checkers.size() / GameConstant::MaxCol; rows != GameConstant::MaxRow)
        throw Engine::Error("{}: expected {} rows, found {}", fileName, GameConstant::MaxRow, rows);
    return layout;
}

} // namespace Lumbrook
