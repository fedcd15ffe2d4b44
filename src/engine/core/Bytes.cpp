/*
 * Turns numbers, flags and strings into bytes and back, each Write laid out as the Read of the
 * same type expects. Every read goes through Take, which checks how much is left and moves the
 * front on, so values must be read in the order in which they were written.
 */
#include "engine/core/Bytes.h"

#include "engine/core/Error.h"

#include <bit>
#include <cstdint>

namespace Engine {

namespace {

// An integer is stored seven bits to a byte, the lowest first; a byte's top bit says that another follows.
constexpr int GroupBits = 7;
constexpr uint32_t GroupMask = 0x7f;
constexpr uint32_t MoreFollows = 0x80;

} // namespace

std::string_view ByteReader::Take(size_t count)
{
    if (count > rest.size())
        throw Error("cut short: {} bytes expected, {} left", count, rest.size());
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view ByteReader::ReadBlock()
{
    int length = 0;
    Read(length);
    if (length < 0)
        throw Error("impossible length {}", length);
    return Take(length);
}

void ByteReader::Read(int& value)
{
    uint32_t bits = 0;
    // Five groups, at shifts 0 to 28, cover all 32 bits; a fifth byte that still announces another
    // is refused.
    for (int shift = 0; shift < 32; shift += GroupBits) {
        const auto byte = static_cast<uint8_t>(Take(1)[0]);
        bits |= (byte & GroupMask) << shift;
        if ((byte & MoreFollows) == 0) {
            value = static_cast<int>(bits);
            return;
        }
    }
    throw Error("7 bit encoded int is invalid.");
}

void ByteReader::Read(bool& value)
{
    value = Take(1)[0] != 0;
}

void ByteReader::Read(float& value)
{
    uint32_t bits = 0;
    // Lowest byte first, by shifts, so the machine's own byte order doesn't matter.
    for (int shift = 0; shift < 32; shift += 8)
        bits |= uint32_t{static_cast<uint8_t>(Take(1)[0])} << shift;
    value = std::bit_cast<float>(bits);
}

void ByteWriter::Write(int value)
{
    // Unsigned, so that the shift brings in zeros and a negative value ends after five bytes. The
    // cast to char keeps the low eight bits: 300 gives 0xAC, then 0x02.
    auto bits = static_cast<uint32_t>(value);
    for (; bits > GroupMask; bits >>= GroupBits)
        bytes += static_cast<char>(bits | MoreFollows);
    bytes += static_cast<char>(bits);
}

void ByteWriter::Write(bool value)
{
    bytes += static_cast<char>(value);
}

void ByteWriter::Write(float value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(std::bit_cast<uint32_t>(value) >> shift);
}

void ByteWriter::Write(const std::string& value)
{
    Write(static_cast<int>(value.size()));
    bytes += value;
}

} // namespace Engine
