// convert FILE... : read each map and write it in another format.
#include <filesystem>
#include <map>
#include <system_error>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_loading.h"
#include "cli/map_saving.h"
#include "cli/map_texts.h"
#include "editing/map_naming.h"

namespace quorvel::cli {

namespace fs = std::filesystem;

namespace {

struct Conversion {
    std::string input;
    std::string output;
};

std::string_view ExtensionFor(const Arguments& args) {
    if (args.svg) return ".svg";
    return *args.to == MapType::HTML ? ".htm" : ".map";
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return path != "-" && fs::is_directory(path, ec);
}

// Converting a file onto itself would replace the map's source by its rewrite.
bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return b != "-" && fs::equivalent(a, b, ec);
}

// The new map's name: --name, else the name of the map read from a page, else
// one made from the file's own name (MapNameFromFile), as the editor names it.
std::optional<std::string> NewMapName(const Arguments& args, const LoadedMap& loaded, const std::string& input) {
    if (args.name) return args.name;
    const std::string name = loaded.type == MapType::HTML ? loaded.doc.MapName : MapNameFromFile(input);
    if (const auto why = MapTextProblem(name)) {
        ReportError(Quoted(input) + ": the map name \"" + name + "\" " + *why + "; give --name");
        return std::nullopt;
    }
    return name;
}

// `svgPicture`: the size of the picture under an SVG map.
bool ConvertOne(const Arguments& args, const Conversion& c, std::optional<PictureSize> svgPicture) {
    auto loaded = LoadMap(c.input, std::nullopt, args.map);
    if (!loaded) return false;
    if (args.scale) {
        const ScaleResult scaled = ScaleMap(loaded->doc, *args.scale, *args.scale);
        if (!scaled.ok) {
            ReportError(Quoted(c.input) + ": cannot scale the map: " + scaled.message);
            return false;
        }
    }
    if (svgPicture) return SaveSvgMap(loaded->doc, c.output, *args.picture, *svgPicture);
    const MapType to = *args.to;
    std::string mapName;
    if (to == MapType::HTML) {
        const auto name = NewMapName(args, *loaded, c.input);
        if (!name) return false;
        mapName = *name;
    }
    return SaveMap(loaded->doc, SaveTarget{c.output, to, mapName, args.picture.value_or("")});
}

// What would make a conversion lose or mix up a file, found before anything is
// written. Returns the exit status to end with, or success to go on.
int CheckPlan(const Arguments& args, const std::vector<Conversion>& plan) {
    for (const Conversion& c : plan) {
        if (IsSameFile(c.input, c.output)) {
            ReportError(Quoted(c.output) + " is the file being converted; choose another -o");
            return kExitFailure;
        }
    }
    // As for write: a map goes into an existing page only under a name the user
    // chose, never under a default that might replace one of the page's maps.
    if (args.svg || *args.to != MapType::HTML || args.name) return kExitSuccess;
    for (const Conversion& c : plan) {
        if (IsExistingPage(c.output)) {
            return UsageFailure("converting into the existing page " + Quoted(c.output) +
                                " needs --name, the name of the map to replace or insert");
        }
    }
    return kExitSuccess;
}

// Each FILE into DIR under its own name with the new extension. Two FILEs that
// would land on the same name are refused before anything is written, since
// the second would silently take the place of, or go into, the first.
std::optional<std::vector<Conversion>> PlanIntoDirectory(const Arguments& args, int& status) {
    const std::string& dir = *args.output;
    if (!IsDirectory(dir)) {
        status = kExitFailure;
        ReportError(Quoted(dir) + " is not a directory; several FILEs are converted into a directory");
        return std::nullopt;
    }
    std::vector<Conversion> plan;
    std::map<std::string, std::string> inputOf;
    for (const std::string& input : args.files) {
        const std::string output = (fs::path(dir) / fs::path(input).filename()).replace_extension(ExtensionFor(args)).string();
        const auto [at, fresh] = inputOf.emplace(output, input);
        if (!fresh) {
            status = UsageFailure(Quoted(at->second) + " and " + Quoted(input) + " would both be written to " + Quoted(output));
            return std::nullopt;
        }
        plan.push_back({input, output});
    }
    return plan;
}

}  // namespace

int RunConvert(const Arguments& args, const PictureSizeReader& pictures) {
    const std::string& output = *args.output;
    if (args.svg && !args.picture) return UsageFailure("an SVG map needs --picture, the picture it lies over");
    const bool intoDirectory = args.files.size() > 1 || IsDirectory(output);
    if (args.files.size() > 1 && output == "-") return UsageFailure("several FILEs need -o DIR, a directory");
    std::vector<Conversion> plan;
    if (intoDirectory) {
        int status = kExitSuccess;
        auto planned = PlanIntoDirectory(args, status);
        if (!planned) return status;
        plan = std::move(*planned);
    } else {
        plan.push_back({args.files.front(), output});
    }
    if (const int status = CheckPlan(args, plan); status != kExitSuccess) return status;
    std::optional<PictureSize> svgPicture;
    if (args.svg) {
        svgPicture = ReadPicture(pictures, *args.picture);
        if (!svgPicture) return kExitFailure;
    }
    // Every file is tried; one that fails does not stop the others.
    bool allDone = true;
    for (const Conversion& c : plan) allDone = ConvertOne(args, c, svgPicture) && allDone;
    return allDone ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
