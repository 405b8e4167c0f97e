/*
 * Sends a map to standard output as text when the output is "-", and otherwise to a file through
 * the library's writers. A map that cannot be written gives false, while texts that are lost or
 * altered give a warning and the save goes on.
 */
#include "cli/map_saving.h"

#include <filesystem>
#include <system_error>

#include "cli/console.h"
#include "cli/map_texts.h"
#include "mapfiles/area_texts.h"
#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/map_writer.h"
#include "mapfiles/svg_map_writer.h"

namespace quorvel::cli {

namespace {

// Serves standard output alone; a file goes through WriteMapFile.
std::vector<std::string> LinesOf(const MapModel& doc, const SaveTarget& target) {
    switch (target.type) {
        case MapType::NCSA: return NcsaLines(doc);
        case MapType::CERN: return CernLines(doc);
        case MapType::HTML: return HtmlLines(doc, target.picture, target.mapName);
    }
    return {};
}

}  // namespace

bool IsExistingPage(const std::string& output) {
    // With the error code, a path that cannot be examined counts as not existing instead of
    // throwing.
    std::error_code ec;
    return output != "-" && std::filesystem::exists(output, ec);
}

bool SaveMap(const MapModel& doc, const SaveTarget& target) {
    // Checked before anything is written, so a refused map leaves the output untouched.
    if (const auto problem = LineBreakProblem(doc, target.type)) {
        ReportError((target.output == "-" ? std::string("standard output") : Quoted(target.output)) + ": " + *problem);
        return false;
    }
    // This warning and the next come before the write, so they appear even when the write then
    // fails.
    if (target.type != MapType::HTML && HasAreaTexts(doc)) ReportWarning(AreaTextsLostWarning(target.type));
    if (const auto blanks = EncodedBlanksWarning(doc, target.type)) ReportWarning(*blanks);
    if (target.output == "-") return WriteStandardOutput(LinesText(LinesOf(doc, target)));
    const FileResult result = WriteMapFile(doc, target.output, target.type, target.mapName, target.picture);
    if (!result.ok) ReportError(result.message);
    else if (!result.warning.empty()) ReportWarning(result.warning);
    return result.ok;
}

bool SaveSvgMap(const MapModel& doc, const std::string& output, const std::string& picture, PictureSize size) {
    if (output == "-") {
        const SvgMapText svg = MakeSvgMap(doc, picture, size);
        // Checked before printing, so that no part of a failed SVG map reaches standard output.
        if (!svg.problem.empty()) {
            ReportError("cannot make the SVG map: " + svg.problem);
            return false;
        }
        return WriteStandardOutput(svg.text);
    }
    const FileResult result = WriteSvgMapFile(doc, output, picture, size);
    if (!result.ok) ReportError(result.message);
    else if (!result.warning.empty()) ReportWarning(result.warning);
    return result.ok;
}

}  // namespace quorvel::cli
