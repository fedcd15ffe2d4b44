// What each file of a built folder must be, so that a damaged or half-copied install is noticed before it is used.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A 64-bit checksum, quick enough to take of every file as it is read.
uint64_t Checksum(std::string_view bytes);

struct FileFacts {
    uint64_t size = 0;
    uint64_t checksum = 0;
    std::optional<int> rows; ///< for a table

    static FileFacts Of(std::string_view bytes, std::optional<int> rows = {})
    {
        return {bytes.size(), Checksum(bytes), rows};
    }

    bool operator==(const FileFacts&) const = default;
};

/// The facts of every file in a folder, by its path in that folder ("DataTables/Task.bytes"). The folder holds it as
/// a text file of its own, a line to a file: path, size, checksum in hexadecimal, and rows or "-".
class FileList {
public:
    static constexpr auto FileName = "Files.txt";

    /// Throws an Error that names the file and the line.
    static FileList Parse(std::string_view text, std::string_view fileName);
    std::string Text() const;

    const FileFacts* Find(std::string_view path) const;
    /// The paths that start with `folder`, in order.
    std::vector<std::string> Below(std::string_view folder) const;
    void Set(const std::string& path, const FileFacts& facts) { files[path] = facts; }
    void Remove(std::string_view path);

    /// Throws an Error that names `file` and says how its bytes differ from those listed for `path`.
    void Check(std::string_view path, std::string_view bytes, std::string_view file) const;

    bool operator==(const FileList&) const = default;

private:
    std::map<std::string, FileFacts, std::less<>> files;
};

} // namespace Engine
