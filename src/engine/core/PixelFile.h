// Pictures kept as the graphics driver takes them, which read several times faster than PNG: a header of eight bytes
// that name the format, the width and the height as 32-bit little-endian numbers, and then straight-alpha RGBA rows,
// from the top left, as one zstd frame with the checksum of its content.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::PixelFile {

inline constexpr std::string_view Extension = ".pixels";
/// Enough of the start of a file for `SizeOf`: the header, and the longest that a frame's header can be.
inline constexpr size_t HeadSize = 16 + 18;

std::string Write(glm::ivec2 size, std::span<const uint8_t> rgba);

/// Throws an Error that names `where` unless the bytes start as a pixel file of a size that a texture can have, and
/// whose frame holds just as many pixels.
glm::ivec2 SizeOf(std::string_view bytes, std::string_view where);

/// Fills `rgba`, which has room for exactly the pixels of `SizeOf(bytes)`, or throws an Error that names `where`.
void Read(std::string_view bytes, std::span<uint8_t> rgba, std::string_view where);

} // namespace Engine::PixelFile
