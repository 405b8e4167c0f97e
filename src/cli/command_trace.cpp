// trace PICTURE --at X,Y...: the polygon HotSpot of the region at each point,
// as JSON, one line each.
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/map_json.h"
#include "editing/region_tracing.h"

namespace quorvel::cli {

// Reads the picture once, then traces the region at each point with the same settings and gathers
// one JSON line per point. The first point that fails ends the command, so later points are not
// tried, though warnings about earlier ones may already be on standard error. The url and alt
// options apply to every HotSpot alike.
int RunTrace(const Arguments& args, const PicturePixelsReader& pixels) {
    const std::string& file = args.files.front();
    std::string error;
    // The reader may be empty; `error` is then never filled, so the message below is chosen by the
    // same test.
    const std::optional<PixelPicture> picture = pixels ? pixels(file, error) : std::nullopt;
    if (!picture) {
        ReportError(pixels ? error : "this build of quorvel-map reads no pictures");
        return kExitFailure;
    }
    TraceSettings settings;
    if (args.tolerance) settings.tolerance = *args.tolerance;
    if (args.simplify) settings.simplify = *args.simplify;
    std::string out;
    for (const PixelPoint at : args.at) {
        const std::string where = Quoted(file) + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
        if (!picture->View().Holds(at.x, at.y)) {
            ReportError(where + ": the point lies outside the picture of " + std::to_string(picture->width) + " x " +
                        std::to_string(picture->height) + " pixels");
            return kExitFailure;
        }
        const TraceResult traced = TraceRegion(picture->View(), at, settings);
        if (!traced.ok()) {
            ReportError(where + ": " + traced.problem);
            return kExitFailure;
        }
        HotSpot h = PolygonHotSpot(traced.points);
        if (args.url) h.URL = *args.url;
        // Copied without a test, unlike the URL: Alt is itself optional, and no alt differs from
        // an empty one.
        h.Alt = args.alt;
        const MapJsonText json = HotSpotToJson(h);
        for (const std::string& member : json.notUtf8) {
            ReportWarning(where + ": " + member + " is not valid UTF-8; its invalid bytes are shown as U+FFFD");
        }
        out += json.json + "\n";
    }
    // Printed only once every point is traced, so that a failure prints nothing.
    return WriteStandardOutput(out) ? kExitSuccess : kExitFailure;
}

}  // namespace quorvel::cli
