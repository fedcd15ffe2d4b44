// A tab-separated file: a header row, then rows, with blank lines and # comments between them.
#pragma once

#include "assets/Disk.h"

#include <string>
#include <vector>

namespace Assets {

struct TsvRow {
    std::string where;
    std::vector<std::string> cells; ///< one for each column
};

/// The rows below the header, which must name exactly these columns.
std::vector<TsvRow> ReadTsv(const Path& file, const std::vector<std::string>& columns);

} // namespace Assets
