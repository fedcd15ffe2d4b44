/*
 * Picks the row class that a table's name stands for, then loads the table's text asset and parses
 * it into that class. The name is settled at once, while parsing, the check of the row count and
 * onLoaded run in the callback of the load.
 */
#include "data/DataTableExtension.h"

#include "data/Tables.h"
#include "engine/core/Strings.h"
#include "engine/runtime/DataTable.h"
#include "engine/runtime/ResourceService.h"
#include "framework/Game.h"
#include "framework/assets/AssetUtility.h"

namespace Lumbrook::DataTableExtension {

void LoadDataTable(DataTableService& tables, const std::string& name, const std::string& assetPath, const Owner& owner,
                   const std::function<void()>& onLoaded)
{
    // "Item_Spare" splits into "Item", which selects the row class, and "Spare"; the full name is
    // what the table is stored under.
    const auto parts = Split(name, '_');
    if (name.empty() || parts.size() > 2)
        return;

    std::function<int(std::string_view bytes)> load; // gives the number of rows
    // The name is only known at run time but Load needs a type, so the matching class is captured
    // in a function. It runs after this call has returned, hence the copies of name and assetPath;
    // `tables` is held by reference and must still exist then.
    ForEachTable([&]<class Row>(const Row&) {
        if (parts.front() == Row::TableName)
            load = [&tables, name, assetPath](std::string_view bytes) {
                tables.Load<Row>(bytes, assetPath, name);
                return tables.Get<Row>(name).Count();
            };
    });
    if (!load)
        return;

    const auto parse = [load, assetPath, onLoaded](const TextAsset& asset) {
        // The bytes are those that were built, so a table that reads otherwise means that this reader and the builder
        // disagree.
        int rows = 0;
        try {
            rows = load(asset.text);
        } catch (const Error& error) {
            throw Game::Resource().Broken(assetPath, error.what());
        }
        // A file with no recorded count fails here too, as an empty optional differs from every
        // number.
        if (const auto built = Game::Resource().Recorded(assetPath).rows; built != rows)
            throw Game::Resource().Broken(assetPath,
                                          fmt::format("{}: {} rows where {} were built",
                                                      Game::Resource().FileOf(assetPath).string(), rows,
                                                      built ? std::to_string(*built) : "none"));
        onLoaded();
    };
    Game::Resource().Load<TextAsset>(owner, assetPath, Constant::AssetPriority::DataTableAsset, parse,
                                     ResourceService::Fatal);
}

} // namespace Lumbrook::DataTableExtension
