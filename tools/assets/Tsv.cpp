/*
 * Turns a tab-separated file into rows of cells, each labelled with its file and line for later
 * error messages. The first row that is neither blank nor a comment must match the expected
 * columns exactly, and is then dropped.
 */
#include "assets/Tsv.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Assets {

std::vector<TsvRow> ReadTsv(const Path& file, const std::vector<std::string>& columns)
{
    const std::string text = Engine::ReadFile(file);
    std::vector<TsvRow> rows;
    for (int number = 0; const auto line : Engine::SplitLines(text)) {
        // Counted before any line is skipped, so the label gives the line's true place in the
        // file.
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto cells = Engine::Split(line, '\t');
        rows.push_back({fmt::format("{}:{}", file.string(), number), {cells.begin(), cells.end()}});
    }

    if (rows.empty() || rows.front().cells != columns)
        throw Engine::Error("{}: the header row should be: {}",
                            rows.empty() ? file.string() + ":1" : rows.front().where, fmt::join(columns, " "));
    rows.erase(rows.begin());
    for (TsvRow& row : rows) {
        if (row.cells.size() > columns.size())
            throw Engine::Error("{}: {} cells for {} columns", row.where, row.cells.size(), columns.size());
        // With three columns, a row of two cells gains an empty third.
        row.cells.resize(columns.size()); // editors drop the tabs at the end of a line
    }
    return rows;
}

} // namespace Assets
