// Reading a whole file.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Throws an Error that names the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

} // namespace Engine
