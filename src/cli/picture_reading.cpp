/*
 * Runs the given picture reader and reports its failure, or the lack of a reader.
 */
#include "cli/picture_reading.h"

#include "cli/console.h"

namespace quorvel::cli {

std::optional<PictureSize> ReadPicture(const PictureSizeReader& reader, const std::string& path) {
    std::string error;
    // Calling an empty std::function would throw, hence the test.
    auto size = reader ? reader(path, error) : std::nullopt;
    if (!size) ReportError(reader ? error : "this build of quorvel-map reads no pictures");
    return size;
}

}  // namespace quorvel::cli
