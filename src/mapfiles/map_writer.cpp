/*
 * Writes a map model to a file in the form its type asks for. The checks come first, so a refused
 * map returns before anything is written; then the type picks the function that makes the lines,
 * and WriteLines joins them and replaces the file's content. An HTML target that already exists
 * goes to InsertMapIntoHtml instead, which edits that page.
 */
#include "mapfiles/map_writer.h"

#include <QFileInfo>
#include <QString>

#include "storage/atomic_file.h"
#include "mapfiles/hotspot_rules.h"
#include "mapfiles/map_source.h"
#include "mapfiles/picture_reference.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

FileResult WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
    const std::string text = LinesText(lines);
    return ReplaceFileContent(fileName, {text});
}

}  // namespace

FileResult WriteMapFile(const MapModel& doc, const std::string& fileName, MapType type,
                        const std::string& mapName, const std::string& imageName) {
    const auto cannotWrite = [&fileName](const std::string& why) {
        return FilledText(QUORVEL_TR("MapWriter", "Cannot write \"%1\": %2"), {fileName, why});
    };
    if (const auto why = NulProblem(doc, mapName)) return FileResult::Failure(cannotWrite(*why));
    // The reason is passed on twice: within the message that names the file, and bare as the
    // second argument.
    if (const std::optional<std::string> refusal = ServerMapRefusal(doc, type)) {
        return FileResult::Failure(cannotWrite(*refusal), *refusal);
    }
    switch (type) {
        case MapType::NCSA:
            return WriteLines(fileName, NcsaLines(doc));
        case MapType::CERN:
            return WriteLines(fileName, CernLines(doc));
        case MapType::HTML:
            // An existing page gets the map put into it; otherwise the file holds
            // the map alone.
            if (QFileInfo::exists(QString::fromStdString(fileName))) {
                return InsertMapIntoHtml(doc, fileName, mapName, imageName);
            }
            return WithPictureWarning(WriteLines(fileName, HtmlLines(doc, imageName, mapName, true, fileName)),
                                      ReferToPicture(imageName, fileName));
    }
    // Reached when `type` holds a value that matches no case, such as one cast from another
    // number; the message shows that value as a character.
    return FileResult::Failure(cannotWrite(FilledText(
        QUORVEL_TR("MapWriter", "the map type '%1' is not NCSA, CERN or HTML"), {std::string(1, static_cast<char>(type))})));
}

}  // namespace quorvel
