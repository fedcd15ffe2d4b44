/*
 * Packs RGBA pixels behind a small header and unpacks them again. SizeOf is the gate: it checks
 * the header and the size that the frame declares, and Read calls it before unpacking anything.
 * Read then unpacks straight into the caller's buffer, which must fit exactly. A failed unpacking
 * throws, and may leave that buffer partly filled.
 */
#include "engine/core/PixelFile.h"

#include "engine/core/Error.h"

#include <zstd.h>

#include <memory>

namespace Engine::PixelFile {
namespace {

constexpr std::string_view Magic = "Pixels1\n";
// The 8 bytes of Magic, then 4 each for width and height.
constexpr size_t HeaderSize = 16;
/// No driver takes a texture larger than this each way.
constexpr uint32_t LongestSide = 16384;
/// Slow to write, which the asset builder does once, and as quick to read as any level.
constexpr int Compression = 9;

void PutNumber(std::string& bytes, uint32_t number)
{
    // Lowest byte first: 300, or 0x12C, is stored as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift & 0xFFU);
}

uint32_t NumberAt(std::string_view bytes, size_t at)
{
    uint32_t number = 0;
    // Goes from the last byte to the first, so 2C 01 00 00 builds up 0, 0, 1, then 1 × 256 + 44 =
    // 300. The cast keeps bytes from 0x80 up from being sign-extended.
    for (size_t i = at + 4; i-- > at;)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

size_t ByteCount(glm::ivec2 size)
{
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4;
}

} // namespace

std::string Write(glm::ivec2 size, std::span<const uint8_t> rgba)
{
    if (rgba.size() != ByteCount(size))
        throw Error("{} bytes are no picture of {}×{} pixels", rgba.size(), size.x, size.y);
    std::string bytes(Magic);
    PutNumber(bytes, size.x);
    PutNumber(bytes, size.y);
    // Room for the worst case, so packing can't run out of space; the later resize cuts off what
    // was not used.
    bytes.resize(HeaderSize + ZSTD_compressBound(rgba.size()));
    // The frame ends with a checksum of the pixels, which unpacking them checks.
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> packer(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, Compression);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    const size_t packed =
        ZSTD_compress2(packer.get(), &bytes[HeaderSize], bytes.size() - HeaderSize, rgba.data(), rgba.size());
    if (ZSTD_isError(packed))
        throw Error("could not pack a picture: {}", ZSTD_getErrorName(packed));
    bytes.resize(HeaderSize + packed);
    return bytes;
}

glm::ivec2 SizeOf(std::string_view bytes, std::string_view where)
{
    if (bytes.size() < HeaderSize || !bytes.starts_with(Magic))
        throw Error("{}: missing, or not a pixel file", where);
    const uint32_t width = NumberAt(bytes, Magic.size());
    const uint32_t height = NumberAt(bytes, Magic.size() + 4);
    if (width == 0 || height == 0 || width > LongestSide || height > LongestSide)
        throw Error("{}: a picture can't be {}×{} pixels", where, width, height);
    const glm::ivec2 size(width, height);
    // For an unknown size or a broken frame header zstd answers with a value close to 2^64, far
    // above the 2^30 bytes of the largest picture, so this comparison turns those down too.
    if (ZSTD_getFrameContentSize(&bytes[HeaderSize], bytes.size() - HeaderSize) != ByteCount(size))
        throw Error("{}: the pixels are not those of a picture of {}×{}", where, width, height);
    return size;
}

void Read(std::string_view bytes, std::span<uint8_t> rgba, std::string_view where)
{
    const size_t expected = ByteCount(SizeOf(bytes, where));
    if (rgba.size() != expected)
        throw Error("{}: {} bytes of room for {} bytes of pixels", where, rgba.size(), expected);
    bytes.remove_prefix(HeaderSize);
    // The frame said how much it holds, but a damaged one may hold less.
    const size_t unpacked = ZSTD_decompress(rgba.data(), rgba.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(unpacked))
        throw Error("{}: the pixels are damaged: {}", where, ZSTD_getErrorName(unpacked));
    if (unpacked != expected)
        throw Error("{}: {} bytes of pixels where the header promises {}", where, unpacked, expected);
}

} // namespace Engine::PixelFile
