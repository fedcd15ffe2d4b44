// A board's starting layout, as the designer wrote it.
#pragma once

#include "assets/Disk.h"

#include <array>
#include <string>

namespace Assets {

struct BoardSource {
    static constexpr int Rows = 9;
    static constexpr int Columns = 7;

    enum class Cover { None, Net, Box, Lock };

    struct Cell {
        int item = 0;
        Cover cover = Cover::None;
    };

    struct Row {
        std::string where;
        std::array<Cell, Columns> cells;
    };

    std::array<Row, Rows> rows;

    static BoardSource Read(const Path& file);
};

} // namespace Assets
