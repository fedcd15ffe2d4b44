/*
 * Works out a 64-bit checksum of a run of bytes and keeps a sorted table of paths with the size,
 * checksum and row count expected of each. Parse and Text turn the table from and into
 * tab-separated lines, and Check looks a path up with Find, then holds real bytes against its
 * facts. The checksums are stored in the list, so a change to the arithmetic makes lists written
 * earlier fail.
 */
#include "engine/core/FileList.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Each step can be undone, so a change to any one word always shows. The products stir bits upwards, the turns bring
// them down again, and independent lanes keep the multiplier busy.
constexpr uint64_t Odd = 0x9E3779B97F4A7C15;
constexpr uint64_t OtherOdd = 0xBF58476D1CE4E5B9;
constexpr uint64_t LastOdd = 0x94D049BB133111EB;
constexpr int Turn = 31;
constexpr size_t Lanes = 4;
constexpr size_t Word = sizeof(uint64_t);

uint64_t Mix(uint64_t state, uint64_t word)
{
    return std::rotl(state + word * OtherOdd, Turn) * Odd;
}

/// Spreads every bit over all the others.
uint64_t Settle(uint64_t sum)
{
    sum = (sum ^ (sum >> 30)) * OtherOdd;
    sum = (sum ^ (sum >> 27)) * LastOdd;
    return sum ^ (sum >> 31);
}

/// Little-endian whatever the machine, so that a list made on one reads the same on another.
uint64_t WordAt(const char* bytes, size_t count = Word)
{
    // Starts at zero because a short count fills only the low bytes: the two bytes 01 02 give
    // 0x0201.
    uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&word, bytes, count);
    else
        for (size_t i = 0; i < count; ++i)
            word |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

} // namespace

uint64_t Checksum(std::string_view bytes)
{
    uint64_t lanes[Lanes] = {1, 2, 3, 4};
    size_t at = 0;
    for (; at + Lanes * Word <= bytes.size(); at += Lanes * Word)
        for (size_t lane = 0; lane < Lanes; ++lane)
            lanes[lane] = Mix(lanes[lane], WordAt(&bytes[at + lane * Word]));
    // The length goes in first, since a tail padded with zeros would otherwise sum the same as one
    // that really ends in zeros.
    uint64_t sum = bytes.size();
    for (const uint64_t lane : lanes)
        sum = Mix(sum, lane);
    // Takes what the blocks of 32 left over: 45 bytes make one block, then a word of 8 bytes and
    // one of 5.
    for (; at < bytes.size(); at += Word)
        sum = Mix(sum, WordAt(&bytes[at], std::min(Word, bytes.size() - at)));
    return Settle(sum);
}

FileList FileList::Parse(std::string_view text, std::string_view fileName)
{
    FileList list;
    for (int number = 1; const auto line : SplitLines(text)) {
        const auto fields = Split(line, '\t');
        const auto size = fields.size() == 4 ? ParseNumber<uint64_t>(fields[1]) : std::nullopt;
        uint64_t checksum = 0;
        // An empty field has to be refused by itself, as from_chars would stop at its end and look
        // as if it had read everything.
        const bool hex = fields.size() == 4 && !fields[2].empty()
            && std::from_chars(fields[2].begin(), fields[2].end(), checksum, 16).ptr == fields[2].end();
        const auto rows = fields.size() == 4 && fields[3] != "-" ? ParseNumber<int>(fields[3]) : std::nullopt;
        // Without four fields, size is empty and the test ends before any field is indexed. The
        // emplace comes last, so only a sound line is added, and it fails on a path already
        // listed.
        if (!size || !hex || (fields[3] != "-" && !rows) || fields[0].empty()
            || !list.files.emplace(fields[0], FileFacts{*size, checksum, rows}).second)
            throw Error("{}:{}: expected a new path, a size, a checksum and a row count or -", fileName, number);
        ++number;
    }
    return list;
}

std::string FileList::Text() const
{
    // The map's order makes equal lists give equal text.
    std::string text;
    for (const auto& [path, facts] : files)
        text += fmt::format("{}\t{}\t{:016x}\t{}\n", path, facts.size, facts.checksum,
                            facts.rows ? std::to_string(*facts.rows) : "-");
    return text;
}

const FileFacts* FileList::Find(std::string_view path) const
{
    // The pointer returned is into the map and lasts until that entry is removed.
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

std::vector<std::string> FileList::Below(std::string_view folder) const
{
    std::vector<std::string> paths;
    // Sorting puts paths with a common start side by side, so the first mismatch ends the search.
    // The match is by letters: "Data" also finds "DataTables/Task.bytes".
    for (auto file = files.lower_bound(folder); file != files.end() && file->first.starts_with(folder); ++file)
        paths.push_back(file->first);
    return paths;
}

void FileList::Remove(std::string_view path)
{
    if (const auto found = files.find(path); found != files.end())
        files.erase(found);
}

void FileList::Check(std::string_view path, std::string_view bytes, std::string_view file) const
{
    const FileFacts* facts = Find(path);
    if (!facts)
        throw Error("{}: not among the files that were built", file);
    // Comparing sizes first spares the checksum when they already differ.
    if (bytes.size() != facts->size)
        throw Error("{}: {} bytes where {} were built", file, bytes.size(), facts->size);
    if (Checksum(bytes) != facts->checksum)
        throw Error("{}: changed since it was built", file);
}

} // namespace Engine
