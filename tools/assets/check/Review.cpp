/*
 * Loads the content under check and answers the questions that the checks share. The constructor
 * reads the tables and texts, then every board through ReadBoard, which keeps the file and line of
 * each layout row beside the parsed cells. The Expect functions record a problem and return, so a
 * check carries on past its first finding.
 */
#include "assets/check/Review.h"

#include "engine/core/Files.h"
#include "framework/GameConstant.h"

namespace Assets {

using namespace Lumbrook;

// Cells are numbered row by row, so with 7 columns cell 9 is in the second row. A cell beyond the
// recorded rows makes at() throw.
std::string BoardSource::Where(size_t cell) const
{
    return rowWhere.at(cell / GameConstant::MaxCol);
}

Review::Review(const Path& folder, const Art& art, Problems& problems)
    : folder(folder), art(art), problems(problems), tables(folder / "tables", problems),
      texts(ReadTexts(folder / "text", problems))
{
    mainBoard = ReadBoard("CheckerBoard");
    // The order of these names sets the branch numbers: orders from 101 use the first board,
    // orders from 201 the second.
    for (size_t i = 0; const std::string branch : {"Mermaid", "Sister", "Boy", "Pet"})
        branchBoards[i++] = ReadBoard("BranchCheckerBoard_" + branch);
    activityBoard = ReadBoard("ActivityBoard_1");
}

BoardSource Review::ReadBoard(std::string_view name)
{
    const std::string file = (folder / "layouts" / name).concat(".txt");
    BoardSource board;
    problems.Attempt([&] {
        const std::string text = Engine::ReadFile(file);
        board.Checkers = CheckerObjectInfo::Parse(text, file).Checkers;
        // Blank lines and lines with only a comment hold no row, but they still advance the
        // number, so the recorded places match the file.
        for (int number = 1; const auto line : Engine::SplitLines(text)) {
            if (!Engine::SplitWords(line.substr(0, line.find('#'))).empty())
                board.rowWhere.push_back(fmt::format("{}:{}", file, number));
            ++number;
        }
    });
    return board;
}

void Review::ExpectText(std::string_view key, std::string_view where)
{
    Expect(texts.contains(key), where, "there is no text '{}'", key);
}

void Review::ExpectSprite(const Atlas& atlas, std::string_view sprite, std::string_view where)
{
    Expect(atlas.Find(sprite), where, "there is no sprite '{}' in {}", sprite, atlas.name);
}

void Review::ExpectReward(ItemCount reward, std::string_view where)
{
    Expect(reward.y > 0, where, "the count of {} should be above 0", reward.x);
    // Ids from FirstItemId up are items, the rest are currencies. Infinite energy is tested first,
    // so it gets its own message and not the general one as well.
    const auto type = static_cast<RewardType>(reward.x);
    if (reward.x >= GameConstant::FirstItemId)
        ExpectRow<DRItem>(reward.x, where);
    else if (Expect(type != RewardType::InfiniteEnergy, where, "infinite energy must be given as an item"))
        Expect(type >= RewardType::Gold && type <= RewardType::Energy, where, "{} is neither a currency nor an item",
               reward.x);
}

} // namespace Assets
