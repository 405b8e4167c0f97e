/*
 * Builds two fixed HTML pages as strings with CRLF line ends and puts pages and a plain picture on
 * disk. Both file writers replace whatever the file held, and both open it in binary mode so that
 * the bytes, CRLF included, arrive exactly as given.
 */
#include "host_pages.h"

#include <fstream>

#include "support/grey_bmp.h"

namespace quorvel::peers {

bool WriteGreyBmp(const std::string& fileName, PictureSize size) {
    const std::string file = ::quorvel::testing::GreyBmpBytes(size.width, size.height);
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // The flush pushes buffered bytes out before the stream state is read. Without it, a full disk
    // could show up only when the stream closes, after true had been returned.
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

// The arguments go in unescaped, so none may hold a double quote. The map tag has two spaces after
// its name and spaces around the equals sign, so a plain search for the usual spelling misses it.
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
