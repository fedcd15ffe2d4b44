/*
 * Reads the game's tables from .tsv files into typed rows and packs them into binary outputs. The
 * row types differ, so TableSources keeps each table as a std::any under its name, and Of casts it
 * back to the type that was stored. Problems are caught row by row, and a faulty row is left out.
 */
#include "assets/TableSources.h"

#include "assets/Tsv.h"
#include "data/Tables.h"
#include "engine/core/Bytes.h"
#include "engine/core/Strings.h"

namespace Assets {
namespace {

// The field's type picks the branch at compile time. Whatever isn't a string, bool or float is
// read as an int and cast, which also lets enum fields through.
template <class Field>
void ParseCell(const TsvRow& row, size_t column, std::string_view name, Field& field)
{
    const std::string& cell = row.cells[column];
    const auto expect = [&](bool holds, std::string_view what) {
        if (!holds)
            throw Engine::Error("{}: {} should be {}, not '{}'", row.where, name, what, cell);
    };
    if constexpr (std::is_same_v<Field, std::string>)
        field = cell;
    else if constexpr (std::is_same_v<Field, bool>) {
        expect(cell == "true" || cell == "false", "true or false");
        field = cell == "true";
    } else {
        constexpr bool Fractional = std::is_same_v<Field, float>;
        const auto number = Engine::ParseNumber<std::conditional_t<Fractional, float, int>>(cell);
        expect(number.has_value(), Fractional ? "a number" : "a whole number");
        field = static_cast<Field>(*number);
    }
}

template <class Row>
void ReadRows(TableSource<Row>& table, Problems& problems)
{
    std::vector<std::string> columns;
    // TakeFieldName has to move `names` past the name it returns, or the loop wouldn't end.
    for (const char* names = Row::FieldNames; *names != '\0';)
        columns.emplace_back(Engine::TakeFieldName(names));

    // One Attempt for each row: mistakes in rows 3 and 8 are both reported.
    for (const TsvRow& source : ReadTsv(table.file, columns))
        problems.Attempt([&] {
            Sourced<Row> row{{}, source.where};
            // Fields and cells are matched by position, so ForEachField must visit the fields in
            // the order of FieldNames.
            size_t column = 0;
            Engine::ForEachField(row,
                                 [&](std::string_view name, auto& field) { ParseCell(source, column++, name, field); });
            if (const auto* first = table.Find(row.Id))
                throw Engine::Error("{}: the id {} is already used at {}", row.where, row.Id, first->where);
            table.rows.push_back(std::move(row));
        });
}

} // namespace

TableSources::TableSources(const Path& folder, Problems& problems)
{
    Lumbrook::ForEachTable([&]<class Row>(const Row&) {
        TableSource<Row> table{.file = (folder / Row::TableName).concat(".tsv")};
        // Catches what goes wrong with the file as a whole, outside the rows.
        if (exists(table.file))
            problems.Attempt([&] { ReadRows(table, problems); });
        // Stored even if the file is missing or unreadable, because Of throws for a name that
        // isn't in the map.
        tables.emplace(Row::TableName, std::move(table));
    });
    for (const Path& file : FindFiles(folder, ".tsv"))
        if (!tables.contains(file.stem()))
            problems.Add(file.string(), "the game has no table of this name");
}

void AddTables(const TableSources& tables, Pipeline& pipeline)
{
    Lumbrook::ForEachTable([&]<class Row>(const Row&) {
        const TableSource<Row>& table = tables.Of<Row>();
        // A missing file makes no output, while one without rows still makes a table of 0 rows.
        if (!exists(table.file))
            return;
        Engine::ByteWriter writer;
        // Taken as a plain Row, so `where` stays out of the binary.
        for (const Row& row : table.rows)
            writer.WriteRow(row);
        pipeline.Add(fmt::format("DataTables/{}.bytes", Row::TableName), table.file, Job::Of(writer.Bytes()),
                     static_cast<int>(table.rows.size()));
    });
}

} // namespace Assets
