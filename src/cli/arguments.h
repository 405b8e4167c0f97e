// The command line of quorvel-map: which command, its files and its options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"
#include "editing/map_scaling.h"
#include "editing/pixel_view.h"

namespace quorvel::cli {

enum class Command { Detect, List, Read, Write, Convert, Check, Trace, Help, Version };

struct Arguments {
    Command command = Command::Help;
    std::vector<std::string> files;
    std::optional<MapType> type;         // --type
    std::optional<MapType> to;           // --to
    std::optional<std::string> output;   // -o; "-" is standard output
    std::optional<std::string> map;      // --map
    std::optional<std::string> name;     // --name
    std::optional<std::string> picture;  // --picture
    // --type svg / --to svg: the scalable SVG map, an output only; `type` and
    // `to` then stay empty.
    bool svg = false;
    std::optional<ScaleFactor> scale;    // --scale
    bool json = false;                   // --json
    // trace: the points (--at, in order, at least one), the colour tolerance
    // (--tolerance), the simplification (--simplify) and the HotSpot's texts.
    std::vector<PixelPoint> at;
    std::optional<int> tolerance;
    std::optional<double> simplify;
    std::optional<std::string> url;
    std::optional<std::string> alt;
};

struct ParsedArguments {
    std::optional<Arguments> arguments;  // empty on a usage error
    std::string usageError;
};

// Parses the arguments after the program's name. Options take their value as
// the next argument or after "=" (--type=html); "--" ends the options. Each
// command accepts only its own options, each at most once, and checks that its
// required ones and its number of files are there.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// The text of --help.
std::string UsageText();

}  // namespace quorvel::cli
