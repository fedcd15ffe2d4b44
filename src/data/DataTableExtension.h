// Loads a table by its name.
#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <string>

namespace Engine {
class DataTableService;
}

namespace Lumbrook::DataTableExtension {

/// The name is "Item", or "Item_Spare" for a further table of that class; one that names no row class loads nothing.
/// The table arrives on a later frame, if `owner` still lives. A missing or broken file, or one with other rows than
/// were built, ends the run with an Error.
void LoadDataTable(Engine::DataTableService& tables, const std::string& name, const std::string& assetPath,
                   const Engine::Owner& owner, const std::function<void()>& onLoaded);

} // namespace Lumbrook::DataTableExtension
