#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

namespace Engine {

std::string ReadFile(const std::filesystem::path& path)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (const size_t count = file ? std::fread(buffer.data(), 1, buffer.size(), file.get()) : 0)
        bytes.append(buffer.data(), count);
    if (!file || std::ferror(file.get()) != 0)
        throw Error("{}: {}", path.string(), std::strerror(errno));
    return bytes;
}

} // namespace Engine
