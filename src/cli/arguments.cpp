/*
 * Turns the words after the program's name into an Arguments record or a single usage error.
 * ParseArguments answers help and version first, then finds the command's row in the table of
 * rules and gives it to a Parser. The Parser walks the words once, passing options through
 * TakeOption to Store and collecting the rest as files, and CheckComplete then holds the result
 * against the rule. A check returns an empty optional to go on or a Failure to stop, so the first
 * problem met is the one reported.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/map_texts.h"
#include "editing/region_tracing.h"
#include "cli/map_type_names.h"

namespace quorvel::cli {

namespace {

// A new enumerator needs a row in kOptions, a case in Store and a place in the allowed list of
// each command that takes it.
enum class Option { Type, To, Output, Map, Name, Picture, Scale, Json, At, Tolerance, Simplify, Url, Alt };

struct OptionSpelling {
    Option option;
    std::string_view spelling;
};

// TakeOption searches these rows by spelling and Spelling searches them by option, so neither may
// occur twice. The array's length follows from the rows.
constexpr std::array kOptions{
    OptionSpelling{Option::Type, "--type"}, OptionSpelling{Option::To, "--to"},
    OptionSpelling{Option::Output, "-o"},   OptionSpelling{Option::Map, "--map"},
    OptionSpelling{Option::Name, "--name"}, OptionSpelling{Option::Picture, "--picture"},
    OptionSpelling{Option::Scale, "--scale"}, OptionSpelling{Option::Json, "--json"},
    OptionSpelling{Option::At, "--at"},       OptionSpelling{Option::Tolerance, "--tolerance"},
    OptionSpelling{Option::Simplify, "--simplify"}, OptionSpelling{Option::Url, "--url"},
    OptionSpelling{Option::Alt, "--alt"},
};

// Options that may be given more than once.
bool Repeats(Option option) { return option == Option::At; }

// Options that stand alone, without a value.
bool IsFlag(Option option) { return option == Option::Json; }

// What one command accepts. An option in required must be in allowed too, since TakeOption refuses
// what allowed lacks. Both file counts are inclusive.
struct CommandRule {
    Command command;
    std::string_view word;
    std::vector<Option> allowed;
    std::vector<Option> required;
    std::size_t minFiles;
    std::size_t maxFiles;
};

// Built on the first call and kept until exit, which lets a Parser hold a reference to a row. Help
// and Version have no row, because ParseArguments answers them before it looks here. SIZE_MAX
// leaves the number of files open.
const std::vector<CommandRule>& CommandRules() {
    static const std::vector<CommandRule> rules{
        {Command::Detect, "detect", {}, {}, 1, 1},
        {Command::List, "list", {}, {}, 1, 1},
        {Command::Read, "read", {Option::Type, Option::Map}, {}, 1, 1},
        {Command::Write, "write", {Option::Type, Option::Output, Option::Map, Option::Picture},
         {Option::Type, Option::Output}, 0, 0},
        {Command::Convert, "convert",
         {Option::To, Option::Output, Option::Map, Option::Name, Option::Picture, Option::Scale},
         {Option::To, Option::Output}, 1, SIZE_MAX},
        {Command::Check, "check", {Option::Map, Option::Picture, Option::Json}, {}, 1, 1},
        {Command::Trace, "trace", {Option::At, Option::Tolerance, Option::Simplify, Option::Url, Option::Alt},
         {Option::At}, 1, 1},
    };
    return rules;
}

// Dereferences the search result without an end check, so each Option must have its row in
// kOptions.
std::string_view Spelling(Option option) {
    return std::find_if(kOptions.begin(), kOptions.end(), [&](const auto& o) { return o.option == option; })->spelling;
}

// Carries the wording of a usage error up to ParseArguments, which copies it into usageError.
struct Failure {
    std::string text;
};

// Serves for one parse: Take adds to result_ and given_ without clearing them, and Result moves
// the record out. The rule is held by reference and must outlive the Parser.
class Parser {
public:
    explicit Parser(const CommandRule& rule) : rule_(rule) { result_.command = rule.command; }

    // Starts at 1 because args[0] is the command word, which ParseArguments has already matched.
    std::optional<Failure> Take(const std::vector<std::string>& args) {
        bool optionsEnded = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (!optionsEnded && arg == "--") {
                optionsEnded = true;
            } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
                // TakeOption moves i onto a value it takes from the next argument, so the loop's
                // own step then passes over it. The dash in "-o -" is consumed this way and never
                // reaches the standard input test below.
                if (auto failure = TakeOption(args, i)) return failure;
            } else if (arg == "-" && !optionsEnded) {
                return Failure{"'" + std::string(rule_.word) + "' reads files, not standard input; name a file"};
            } else {
                // Files keep their order and may stand between options. After "--", words that
                // begin with a dash land here too.
                result_.files.push_back(arg);
            }
        }
        return CheckComplete();
    }

    Arguments Result() && { return std::move(result_); }

private:
    const CommandRule& rule_;
    Arguments result_;
    // Options met so far, flags included. The repeat test and the required test read this list,
    // not the fields of result_.
    std::vector<Option> given_;

    // Tests in the order known, allowed, repeated, value, so "--scale" given to read is reported
    // as not taken, whatever follows it.
    std::optional<Failure> TakeOption(const std::vector<std::string>& args, std::size_t& i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        // Without "=" equals is npos and substr keeps the whole argument. The first "=" is the one
        // that splits, so "--url=a?b=c" gives "--url" and the value "a?b=c".
        const std::string_view spelling = std::string_view(arg).substr(0, equals);
        const auto known = std::find_if(kOptions.begin(), kOptions.end(), [&](const auto& o) { return o.spelling == spelling; });
        if (known == kOptions.end()) return Failure{"unknown option '" + std::string(spelling) + "'"};
        const Option option = known->option;
        if (std::find(rule_.allowed.begin(), rule_.allowed.end(), option) == rule_.allowed.end()) {
            return Failure{"'" + std::string(rule_.word) + "' does not take " + std::string(spelling)};
        }
        if (!Repeats(option) && std::find(given_.begin(), given_.end(), option) != given_.end()) {
            return Failure{std::string(spelling) + " is given twice"};
        }
        // Recording the option itself matters for "--type svg", which leaves type empty and still
        // has to satisfy the required test.
        given_.push_back(option);
        if (IsFlag(option)) {
            if (equals != std::string::npos) return Failure{std::string(spelling) + " takes no value"};
            return Store(option, {});
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Taken whatever it looks like, so "--map --json" makes "--json" the map name.
            value = args[++i];
        } else {
            return Failure{std::string(spelling) + " needs a value"};
        }
        return Store(option, std::move(value));
    }

    // The map types, and for the commands that write, the SVG output too.
    std::optional<Failure> TypeValue(std::string_view spelling, const std::string& value,
                                     std::optional<MapType>& out) {
        const bool writes = rule_.command == Command::Write || rule_.command == Command::Convert;
        if (writes && value == "svg") {
            result_.svg = true;
            return std::nullopt;
        }
        out = MapTypeFromName(value);
        if (out) return std::nullopt;
        return Failure{std::string(spelling) + ": '" + value + "' is not " + (writes ? "ncsa, cern, html or svg" : "ncsa, cern or html")};
    }

    std::optional<Failure> ScaleValue(const std::string& value) {
        const ScaleFactorParse parsed = ParseScaleFactor(value);
        if (!parsed.factor) return Failure{"--scale: " + parsed.problem};
        result_.scale = parsed.factor;
        return std::nullopt;
    }

    // A map name must be something a map can carry.
    static std::optional<Failure> NameValue(std::string_view spelling, std::string value,
                                            std::optional<std::string>& out) {
        if (value.empty()) return Failure{std::string(spelling) + " needs a map name"};
        if (const auto why = MapTextProblem(value)) return Failure{std::string(spelling) + ": the map name " + *why};
        out = std::move(value);
        return std::nullopt;
    }

    // "X,Y": a pixel of the picture, by whole numbers.
    std::optional<Failure> PointValue(const std::string& value) {
        // Splits at the first comma: "12,34" gives 12 and 34, while "1,2,3" leaves "2,3" for y,
        // which fails on its comma. With no comma both halves stay empty and the point is refused.
        const std::size_t comma = value.find(',');
        const auto x = comma == std::string::npos ? std::nullopt : WholeNumber(value.substr(0, comma), 0, INT16_MAX);
        const auto y = comma == std::string::npos ? std::nullopt : WholeNumber(value.substr(comma + 1), 0, INT16_MAX);
        if (!x || !y) return Failure{"--at: '" + value + "' is not X,Y (two whole numbers from 0 to 32767)"};
        result_.at.push_back({*x, *y});
        return std::nullopt;
    }

    std::optional<Failure> ToleranceValue(const std::string& value) {
        result_.tolerance = WholeNumber(value, 0, kMaxTraceTolerance);
        if (!result_.tolerance) return Failure{"--tolerance: '" + value + "' is not a whole number from 0 to 255"};
        return std::nullopt;
    }

    // std::stod alone accepts too much: leading blanks, signs, exponents, hex and "inf", and it
    // stops quietly at the first character it cannot use. For "1.5.2" it reads 1.5 and sets used
    // to 3, short of the 5 characters, so the value is refused.
    std::optional<Failure> SimplifyValue(const std::string& value) {
        std::size_t used = 0;
        double px = -1;
        try {
            px = std::stod(value, &used);
        } catch (const std::exception&) {
            // Reached for text without a number, such as a lone ".", and for a number too large
            // for a double. px is still -1, so the range test fails as well.
            used = 0;
        }
        const bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789.") == std::string::npos;
        if (!digitsOnly || used != value.size() || !(px >= 0 && px <= kMaxTraceSimplify)) {
            return Failure{"--simplify: '" + value + "' is not a number of pixels from 0 to 100"};
        }
        result_.simplify = px;
        return std::nullopt;
    }

    // The limit counts bytes, not characters. An empty text is accepted and stays distinct from an
    // option not given, because out then holds an empty string.
    static std::optional<Failure> TextValue(std::string_view spelling, std::string value,
                                            std::optional<std::string>& out) {
        if (value.size() > kMaxTextBytes) return Failure{std::string(spelling) + ": the text is longer than 64 KiB"};
        out = std::move(value);
        return std::nullopt;
    }

    // Takes plain digits without sign or blank, and both bounds belong to the range. The cap of
    // six characters keeps the value at 999999 or below, so std::stoi does not overflow. Leading
    // zeros count towards it: "000255" is 255, but "0000255" is refused.
    static std::optional<int> WholeNumber(const std::string& text, int lo, int hi) {
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const int v = std::stoi(text);
        if (v < lo || v > hi) return std::nullopt;
        return v;
    }

    std::optional<Failure> Store(Option option, std::string value) {
        const std::string_view spelling = Spelling(option);
        switch (option) {
            case Option::Type: return TypeValue(spelling, value, result_.type);
            case Option::To: return TypeValue(spelling, value, result_.to);
            case Option::Map: return NameValue(spelling, std::move(value), result_.map);
            case Option::Name: return NameValue(spelling, std::move(value), result_.name);
            case Option::Output:
                if (value.empty()) return Failure{"-o needs a file name"};
                result_.output = std::move(value);
                return std::nullopt;
            case Option::Scale: return ScaleValue(value);
            case Option::Json:
                result_.json = true;
                return std::nullopt;
            case Option::At: return PointValue(value);
            case Option::Tolerance: return ToleranceValue(value);
            case Option::Simplify: return SimplifyValue(value);
            case Option::Url: return TextValue(spelling, std::move(value), result_.url);
            case Option::Alt: return TextValue(spelling, std::move(value), result_.alt);
            case Option::Picture:
                // The picture's name goes into the <img> line, which is one line,
                // or into the SVG's <image>.
                if (value.find_first_of("\r\n") != std::string::npos) return Failure{"--picture: the name holds a line break"};
                result_.picture = std::move(value);
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Reports a missing option before a wrong number of files. For write with neither option it
    // names "--type", the first in its required list.
    std::optional<Failure> CheckComplete() const {
        for (const Option option : rule_.required) {
            if (std::find(given_.begin(), given_.end(), option) == given_.end()) {
                return Failure{"'" + std::string(rule_.word) + "' needs " + std::string(Spelling(option))};
            }
        }
        const std::size_t count = result_.files.size();
        if (count < rule_.minFiles) return Failure{"'" + std::string(rule_.word) + "' needs a FILE"};
        // The two wordings fit because the finite maxima in the table are 0 and 1; a rule with a
        // larger one would need its own text.
        if (count > rule_.maxFiles) {
            return Failure{rule_.maxFiles == 0 ? "'" + std::string(rule_.word) + "' takes no FILE (it reads standard input)"
                                               : "'" + std::string(rule_.word) + "' takes one FILE"};
        }
        return std::nullopt;
    }
};

// Compares whole arguments and does not know which of them are values, so "--map --help" asks for
// help, while "--map=--help" does not.
bool Wants(const std::vector<std::string>& args, std::string_view flag) {
    // Only before "--": after it, "--help" would be a file's name.
    for (const auto& arg : args) {
        if (arg == "--") return false;
        if (arg == flag) return true;
    }
    return false;
}

Arguments CommandAlone(Command command) {
    Arguments a;
    a.command = command;
    return a;
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    // Looked for before any other check, so "convert --help" works without its required options,
    // and help wins when "--version" is given too.
    if (Wants(args, "--help") || Wants(args, "-h")) return {CommandAlone(Command::Help), {}};
    if (Wants(args, "--version")) return {CommandAlone(Command::Version), {}};
    // Has to come before args[0] is read below.
    if (args.empty()) return {std::nullopt, "no command given"};
    const auto& rules = CommandRules();
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.word == args[0]; });
    if (rule == rules.end()) return {std::nullopt, "unknown command '" + args[0] + "'"};
    Parser parser(*rule);
    if (auto failure = parser.Take(args)) return {std::nullopt, failure->text};
    return {std::move(parser).Result(), {}};
}

// A raw string, so quotes, backslashes and line breaks print as they stand; a closing bracket
// directly followed by a double quote would end it early. The defaults it names are not set by
// ParseArguments, which leaves tolerance and simplify empty when they are not given.
std::string UsageText() {
    return R"(Usage:
  quorvel-map detect FILE
  quorvel-map list FILE
  quorvel-map read FILE [--type ncsa|cern|html] [--map NAME]
  quorvel-map write --type ncsa|cern|html|svg -o OUT [--map NAME] [--picture PICTURE]
  quorvel-map convert FILE... --to ncsa|cern|html|svg -o OUT [--map NAME] [--name NEWNAME]
                      [--picture PICTURE] [--scale FACTOR]
  quorvel-map check FILE [--map NAME] [--picture PICTURE] [--json]
  quorvel-map trace PICTURE --at X,Y [--at X,Y]... [--tolerance N] [--simplify PX]
                    [--url URL] [--alt TEXT]
  quorvel-map --help | --version

Reads and writes image maps: NCSA and CERN map files and HTML client-side maps,
and writes scalable SVG maps.

  detect   print the map type of FILE: ncsa, cern or html
  list     print the names of the maps in the page FILE, one a line, in page order
  read     print one map of FILE as JSON; the type is detected unless --type is
           given; for a page, the map --map, or else its first map
  write    read a map as JSON from standard input and write it to OUT as --type;
           into an existing page OUT the map --map (required there) is replaced
           or inserted; "-o -" prints the text instead
  convert  read then write in one step; several FILEs (or -o naming a directory)
           are each written into the directory OUT under their own name with
           the extension .map or .htm; --name names the new map (default: the
           map read, or the file's name; required to put the map into an
           existing page); --scale multiplies every value by FACTOR (0.5 halves)
  check    list what is wrong with the map of FILE (for a page, the map --map,
           or else its first map): per HotSpot its index from 0, kind and URL,
           and the problem; --json prints {"findings":[...]} instead
  trace    print the polygon HotSpot that follows the outline of the region of
           PICTURE at X,Y (the 4-connected pixels whose red, green and blue
           each lie within --tolerance, default 32, of that pixel's; holes
           left out), simplified by --simplify pixels (default 0.75; 0 keeps
           every corner), as JSON in the form of `read`'s hotspots, one line per --at

  --picture PICTURE  HTML: the picture of the <img> line of a new HTML map
                     (only the part after the last "/", "\" or ":" is written).
                     SVG (required) and check: the picture file itself, read for
                     its size; the SVG shows it by that file name

Exit status: 0 on success, 1 when a file cannot be read or written or holds bad
data, 2 for a usage error. check: 0 when it finds nothing, 1 when it finds
something, 2 for a usage error or a file it cannot read.
)";
}

}  // namespace quorvel::cli
