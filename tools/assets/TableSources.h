// The tables as the designer wrote them: the game's own row classes, each row knowing its file and line.
#pragma once

#include "assets/Pipeline.h"

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace Assets {

template <class Row>
struct Sourced : Row {
    std::string where;
};

template <class Row>
struct TableSource {
    Path file;
    std::vector<Sourced<Row>> rows; ///< none if the file is missing

    const Sourced<Row>* Find(int id) const
    {
        const auto found = std::ranges::find(rows, id, &Row::Id);
        return found == rows.end() ? nullptr : &*found;
    }
};

class TableSources {
public:
    TableSources(const Path& folder, Problems& problems);

    template <class Row>
    const TableSource<Row>& Of() const
    {
        return std::any_cast<const TableSource<Row>&>(tables.at(Row::TableName));
    }

private:
    std::map<std::string, std::any> tables;
};

/// The binary form of each table that has a file.
void AddTables(const TableSources& tables, Pipeline& pipeline);

} // namespace Assets
