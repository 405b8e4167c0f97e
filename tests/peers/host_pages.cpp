#include "host_pages.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace quorvel::peers {

namespace {

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteGreyBmp(const std::string& fileName, PictureSize size) {
    const auto width = static_cast<std::uint32_t>(size.width);
    const auto height = static_cast<std::uint32_t>(size.height);
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
    const std::uint32_t pixelBytes = rowBytes * height;
    std::vector<char> file;
    file.push_back('B');
    file.push_back('M');
    PutLittleEndian(file, 54 + pixelBytes, 4);  // file size
    PutLittleEndian(file, 0, 4);                // reserved
    PutLittleEndian(file, 54, 4);               // offset of the pixels
    PutLittleEndian(file, 40, 4);               // size of the info header
    PutLittleEndian(file, width, 4);
    PutLittleEndian(file, height, 4);
    PutLittleEndian(file, 1, 2);   // planes
    PutLittleEndian(file, 24, 2);  // bits per pixel
    PutLittleEndian(file, 0, 4);   // no compression
    PutLittleEndian(file, pixelBytes, 4);
    PutLittleEndian(file, 2835, 4);  // 72 dpi
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 0, 4);  // colours used
    PutLittleEndian(file, 0, 4);  // important colours
    file.insert(file.end(), pixelBytes, static_cast<char>(0xA0));
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out.flush());
}

std::string PageWithoutTheMap() {
    return "<!DOCTYPE html>\r\n"
           "<HTML>\r\n"
           "<head><title>A page that gets a new map</title></head>\r\n"
           "<body>\r\n"
           "<p>Text of the page.</p>\r\n"
           "<map name=\"decoy\"><area shape=\"rect\" coords=\"0,0,4000,4000\" href=\"decoy.htm\"></map>\r\n"
           "</body>\r\n"
           "</HTML>\r\n";
}

std::string PageWithStaleMap(const std::string& mapName, const std::string& pictureName,
                             const std::string& staleUrl) {
    return "<!DOCTYPE html>\r\n"
           "<html lang=\"en\">\r\n"
           "<head><title>A page whose map is replaced</title></head>\r\n"
           "<body>\r\n"
           "<p>Text before the picture.</p>\r\n"
           "<img src=\"" +
           pictureName + "\" usemap=\"#" + mapName +
           "\" alt=\"\">\r\n"
           "<map  name = \"" +
           mapName +
           "\" >\r\n"
           "<area shape=\"rect\" coords=\"0,0,4000,4000\" href=\"" +
           staleUrl +
           "\">\r\n"
           "</map>\r\n"
           "<p>Text after the map.</p>\r\n"
           "</body>\r\n"
           "</html>\r\n";
}

bool WriteTextFile(const std::string& fileName, const std::string& text) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace quorvel::peers
