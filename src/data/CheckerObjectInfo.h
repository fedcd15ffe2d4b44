// The layout that a board starts from.
#pragma once

#include "framework/Enums.h"

#include <string_view>
#include <vector>

namespace Lumbrook {

struct CheckerObjectAttr {
    int ItemId = 0; ///< 0 for none
    Lumbrook::CheckerType CheckerType = Lumbrook::CheckerType::NormalChecker;

    bool operator==(const CheckerObjectAttr&) const = default;
};

struct CheckerObjectInfo {
    std::vector<CheckerObjectAttr> Checkers; ///< every cell, row by row

    /// Reads the text that content/README.md describes. Throws an Error that names the file and the line.
    static CheckerObjectInfo Parse(std::string_view text, std::string_view fileName);
};

} // namespace Lumbrook
