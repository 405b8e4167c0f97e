/*
 * Decides which notices the map file commands have to show and composes their text. Two tests walk
 * the document's HotSpots for things NCSA servers handle badly, and each is paired with a function
 * giving the matching warning; the tests only read the map and change nothing. The two read
 * warnings work from counts alone: each count is reduced to none, one or several, the pair of
 * forms picks a whole sentence from a table, and that sentence is translated before its numbered
 * places are filled. An empty string from a read warning means there is nothing to report.
 */
#include "shell/map_file_notices.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "text/ui_text.h"

namespace quorvel {

namespace {

// How a count reads in a sentence: none, one or several; the notices below
// hold one whole sentence for each mix of them, so a language words each its
// own way.
enum CountForm { kNone, kOne, kMany };

// The result is used directly as a table index, so it has to stay within 0 to 2. A negative count
// reads as none instead of indexing before the table.
CountForm FormOf(int count) { return count <= 0 ? kNone : count == 1 ? kOne : kMany; }

// Must stay equal to the context written in the table entries, because the entries are looked up
// under this name when a warning is composed.
constexpr const char* kNoticeContext = "MapFileNotices";

// [HotSpots][polygon values] left out of a read.
constexpr const char* kReadLossNotices[3][3] = {
    {nullptr,
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds more than the editor can keep: %3 polygon value was left out."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds more than the editor can keep: %3 polygon values were left out.")},
    {QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds more than the editor can keep: %2 HotSpot was left out."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices",
                            "The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon value were left out."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices",
                            "The map in %1 holds more than the editor can keep: %2 HotSpot and %3 polygon values were left out.")},
    {QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds more than the editor can keep: %2 HotSpots were left out."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices",
                            "The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon value were left out."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices",
                            "The map in %1 holds more than the editor can keep: %2 HotSpots and %3 polygon values were left out.")},
};

// [rounded][held] coordinates of a read; %4 to %5 is the range of map values.
constexpr const char* kReadAdjustmentNotices[3][3] = {
    {nullptr,
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%3 coordinate was beyond %4 to %5 and held at the nearer end."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%3 coordinates were beyond %4 to %5 and held at the nearer end.")},
    {QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinate was not whole pixels and rounded to the nearest."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinate was not whole pixels and rounded to the nearest, and "
                                              "%3 coordinate was beyond %4 to %5 and held at the nearer end."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinate was not whole pixels and rounded to the nearest, and "
                                              "%3 coordinates were beyond %4 to %5 and held at the nearer end.")},
    {QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinates were not whole pixels and rounded to the nearest."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinates were not whole pixels and rounded to the nearest, and "
                                              "%3 coordinate was beyond %4 to %5 and held at the nearer end."),
     QUORVEL_TRANSLATE_NOOP("MapFileNotices", "The map in %1 holds coordinates the editor cannot keep as they are: "
                                              "%2 coordinates were not whole pixels and rounded to the nearest, and "
                                              "%3 coordinates were beyond %4 to %5 and held at the nearer end.")},
};

}  // namespace

bool HasLongNcsaPolygon(const MapModel& doc) {
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(), [](const HotSpot& h) {
        // The kind is tested first, so points are counted for polygons only. The limit itself
        // passes: 100 points give no warning, 101 do.
        return h.Kind == HotSpotKind::Polygon && PolygonPointCount(h) > kNcsaServerPolygonPoints;
    });
}

std::string LongNcsaPolygonWarning() {
    // The ordinal ending is part of the sentence and fits 100; a limit such as 101 would need
    // other wording.
    return FilledText(QUORVEL_TR("MapFileNotices", "This map holds a polygon of more than %1 points. Common NCSA servers "
                                                   "ignore its points after the %1th; the map is saved in full all the same."),
                      {std::to_string(kNcsaServerPolygonPoints)});
}

namespace {

// The values of a HotSpot that its NCSA line holds: the complete points of a
// polygon, the two corners of a rectangle, a circle's centre and edge point.
std::size_t NcsaValueCount(const HotSpot& h) {
    switch (h.Kind) {
    case HotSpotKind::Polygon:
        // Two values for each point, so 3 points give 6. The floor at zero matters because a
        // negative count cast to size_t would become huge and send the caller's loop far past the
        // values.
        return 2 * static_cast<std::size_t>(std::max(0, PolygonPointCount(h)));
    case HotSpotKind::Rectangle:
    case HotSpotKind::Circle:
        return 4;
    }
    // Reached only by a kind outside the three above; with no values to look at, such a HotSpot
    // never counts as negative.
    return 0;
}

bool HasNegativeValue(const HotSpot& h) {
    // Tests the stored values, not the outline drawn from them: a circle with centre 5,5 and edge
    // point 5,15 reaches above the picture, yet all four values are positive and the result is
    // false. Zero is not negative either.
    for (std::size_t i = 0; i < NcsaValueCount(h); ++i)
        if (h.Value(i) < 0) return true;
    return false;
}

}  // namespace

bool HasNegativeNcsaCoordinate(const MapModel& doc) {
    // Stops at the first HotSpot with a negative value; a map without HotSpots gives false.
    return std::any_of(doc.HotSpots.begin(), doc.HotSpots.end(), HasNegativeValue);
}

std::string NegativeNcsaCoordinateWarning() {
    return QUORVEL_TR("MapFileNotices",
                      "This map holds HotSpots with points left of or above the picture (negative coordinates). Common NCSA "
                      "servers misread negative coordinates, so those HotSpots do not work there as they do here; the map is "
                      "saved in full all the same.");
}

std::string ReadLossWarning(const std::string& fileName, int droppedHotSpots, int droppedValues) {
    // HotSpots choose the row and values the column: 2 and 1 lead to [kMany][kOne], "%2 HotSpots
    // and %3 polygon value were left out".
    const char* notice = kReadLossNotices[FormOf(droppedHotSpots)][FormOf(droppedValues)];
    // Only the entry for none of both is null, and it must not reach the translation.
    if (!notice) return {};
    // The table holds source texts, so the translation is looked up here, on each call, and before
    // filling, while the text still matches its entry. The order of the arguments is fixed by the
    // places: %1 file, %2 HotSpots, %3 values.
    return FilledText(TranslatedText(kNoticeContext, notice),
                      {fileName, std::to_string(droppedHotSpots), std::to_string(droppedValues)});
}

std::string ReadAdjustmentWarning(const std::string& fileName, int roundedValues, int clampedValues) {
    // With 0 rounded and 3 held this picks [kNone][kMany], a sentence without %2.
    const char* notice = kReadAdjustmentNotices[FormOf(roundedValues)][FormOf(clampedValues)];
    if (!notice) return {};
    // Both counts are passed even when the sentence names one, so that the later places keep their
    // numbers. The last two arguments show the 16-bit range, -32768 to 32767, and have to agree
    // with the limits the read holds coordinates to.
    return FilledText(TranslatedText(kNoticeContext, notice),
                      {fileName, std::to_string(roundedValues), std::to_string(clampedValues),
                       std::to_string(std::numeric_limits<std::int16_t>::min()),
                       std::to_string(std::numeric_limits<std::int16_t>::max())});
}

}  // namespace quorvel
