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
    const auto parts = Split(name, '_');
    if (name.empty() || parts.size() > 2)
        return;

    void (DataTableService::*load)(std::string_view, std::string_view, std::string_view) = nullptr;
    ForEachTable([&]<class Row>(const Row&) {
        if (parts.front() == Row::TableName)
            load = &DataTableService::Load<Row>;
    });
    if (!load)
        return;

    const auto parse = [&tables, load, name, assetPath, onLoaded](const TextAsset& asset) {
        (tables.*load)(asset.text, assetPath, name);
        onLoaded();
    };
    Game::Resource().Load<TextAsset>(owner, assetPath, Constant::AssetPriority::DataTableAsset, parse,
                                     ResourceService::Fatal);
}

} // namespace Lumbrook::DataTableExtension
