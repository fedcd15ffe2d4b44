/*
 * Refuses, by throwing, a font whose path is not a regular file.
 */
#include "engine/scene/Rasterizer.h"

#include "engine/core/Error.h"

namespace Engine {

FontFile::FontFile(const std::filesystem::path& path) : file(path)
{
    if (!std::filesystem::is_regular_file(path))
        throw Error("{}: no such font", file);
}

} // namespace Engine
