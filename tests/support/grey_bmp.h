// The bytes of a plain grey, uncompressed 24-bit BMP picture: every viewer and
// browser shows it, and for the tests that use it only its size matters.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::testing {

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::string GreyBmpBytes(int width, int height) {
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
    const std::uint32_t pixelBytes = rowBytes * h;
    std::string file = "BM";
    PutLittleEndian(file, 54 + pixelBytes, 4);  // file size
    PutLittleEndian(file, 0, 4);                // reserved
    PutLittleEndian(file, 54, 4);               // offset of the pixels
    PutLittleEndian(file, 40, 4);               // size of the info header
    PutLittleEndian(file, w, 4);
    PutLittleEndian(file, h, 4);
    PutLittleEndian(file, 1, 2);   // planes
    PutLittleEndian(file, 24, 2);  // bits per pixel
    PutLittleEndian(file, 0, 4);   // no compression
    PutLittleEndian(file, pixelBytes, 4);
    PutLittleEndian(file, 2835, 4);  // 72 dpi
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 0, 4);  // colours used
    PutLittleEndian(file, 0, 4);  // important colours
    file.append(pixelBytes, static_cast<char>(0xA0));
    return file;
}

}  // namespace quorvel::testing
