#include "mapfiles/map_writer.h"

#include <QFileInfo>
#include <QString>

#include "storage/atomic_file.h"
#include "mapfiles/hotspot_rules.h"
#include "mapfiles/map_source.h"
#include "mapfiles/picture_reference.h"

namespace quorvel {

namespace {

FileResult WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
    const std::string text = LinesText(lines);
    return ReplaceFileContent(fileName, {text});
}

}  // namespace

FileResult WriteMapFile(const MapDocument& doc, const std::string& fileName, MapType type,
                        const std::string& mapName, const std::string& imageName) {
    if (const auto why = NulProblem(doc, mapName)) return FileResult::Failure("Cannot write \"" + fileName + "\": " + *why);
    if (const std::optional<std::string> refusal = ServerMapRefusal(doc, type)) {
        return FileResult::Failure("Cannot write \"" + fileName + "\": " + *refusal, *refusal);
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
    return FileResult::Failure("Cannot write \"" + fileName + "\": the map type '" +
                               std::string(1, static_cast<char>(type)) + "' is not NCSA, CERN or HTML");
}

}  // namespace quorvel
