// Read-only tables of rows by id, and the service that holds one for each row class.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A Row has a `TableName`, an `Id` and a list of FIELDS.
template <class Row>
class DataTable {
public:
    /// Throws an Error that names the file and the row.
    DataTable(std::string_view bytes, std::string_view fileName)
    {
        try {
            for (ByteReader reader(bytes); !reader.AtEnd();) {
                Row row = reader.ReadRow<Row>();
                if (!positions.emplace(row.Id, rows.size()).second)
                    throw Error("the id {} is repeated", row.Id);
                rows.push_back(std::move(row));
            }
        } catch (const Error& error) {
            throw Error("{}: row {}: {}", fileName, rows.size() + 1, error.what());
        }
    }

    const Row* Find(int id) const
    {
        const auto position = positions.find(id);
        return position == positions.end() ? nullptr : &rows[position->second];
    }

    const Row& operator[](int id) const
    {
        if (const Row* row = Find(id))
            return *row;
        throw Error("the table {} has no row {}", Row::TableName, id);
    }

    bool Has(int id) const { return positions.contains(id); }
    int Count() const { return static_cast<int>(rows.size()); }

    /// In the order of the file.
    const std::vector<Row>& All() const { return rows; }

private:
    std::vector<Row> rows;
    std::unordered_map<int, size_t> positions;
};

/// A table goes by its row class's `TableName`, unless it is a further one of that class with a name of its own.
class DataTableService {
public:
    template <class Row>
    void Load(std::string_view bytes, std::string_view fileName, std::string_view name = Row::TableName)
    {
        tables[std::string(name)] = std::make_shared<DataTable<Row>>(bytes, fileName);
    }

    template <class Row>
    const DataTable<Row>& Get(std::string_view name = Row::TableName) const
    {
        const auto table = tables.find(name);
        if (table == tables.end())
            throw Error("the table {} is not loaded", name);
        return *static_cast<const DataTable<Row>*>(table->second.get());
    }

    bool Has(std::string_view name) const { return tables.contains(name); }

private:
    std::map<std::string, std::shared_ptr<const void>, std::less<>> tables;
};

} // namespace Engine
