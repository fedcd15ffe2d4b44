#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace Engine {

std::string ReadFile(const std::filesystem::path& path)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    // Read at once into room for the whole file, as it was when opened; more is read all the same should it grow.
    struct stat facts { };
    std::string bytes;
    if (file && fstat(fileno(file.get()), &facts) == 0 && facts.st_size > 0)
        bytes.resize(static_cast<size_t>(facts.st_size) + 1);
    constexpr size_t Step = 1 << 16;
    for (size_t count = 0; file;) {
        if (count == bytes.size())
            bytes.resize(bytes.size() + Step);
        const size_t read = std::fread(bytes.data() + count, 1, bytes.size() - count, file.get());
        count += read;
        if (read == 0) {
            bytes.resize(count);
            break;
        }
    }
    if (!file || std::ferror(file.get()) != 0)
        throw Error("{}: {}", path.string(), std::strerror(errno));
    return bytes;
}

} // namespace Engine
