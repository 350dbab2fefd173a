#pragma once

#include <cstdint>
#include <string>

namespace ztk_test {

// The first bytes of a PNG: signature and header chunk claiming the given
// size, 8-bit RGBA, with no pixel data after them.
inline std::string PngHeaderClaiming(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t word : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift);
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    bytes += std::string(4, '\0');  // the chunk's check sum, not computed
    return bytes;
}

}  // namespace ztk_test
