/*
 * Decodes PCX pixel data in two steps, a plan and then the pixels. PlanPcxDecoding settles the
 * layout and compares the data's length with the least the picture needs. DecodePcxPixels then
 * takes one line at a time from the byte stream, writes it to the caller's row as indexes or
 * colours, and turns indexes into colours. That last step happens line by line when the palette is
 * known beforehand, or in a second pass over the rows when it follows the pixels.
 */
#include "platform/pcx_decoder.h"

#include "platform/pcx_palette.h"
#include "platform/pcx_pixel_data.h"
#include "platform/pcx_scanline.h"

#include <QIODevice>

#include <optional>
#include <vector>

namespace quorvel::picture_detail {

namespace {

constexpr int kPaletteMarker = 0x0C;
// The marker byte and 256 colours.
constexpr qint64 kTrailingPaletteBytes = 1 + kPcxPaletteBytes;
// The most a run can give: 63 bytes from 2.
constexpr qint64 kLongestRun = 63;

qint64 LineBytes(const PcxHeader& header) { return qint64(header.bytesPerLine) * header.planes; }

// The fewest bytes run-length encoded data of `decoded` bytes can take: runs
// of 63, and what is left as a single byte or one more run.
qint64 FewestEncodedBytes(qint64 decoded) {
    // 127 decoded bytes are two runs of 63 and a single byte, so 2 * 2 + 1 = 5; 128 leave two
    // bytes, so 6.
    const qint64 rest = decoded % kLongestRun;
    return 2 * (decoded / kLongestRun) + (rest == 0 ? 0 : rest == 1 ? 1 : 2);
}

// Gives the reason for refusal, or nothing when the length raises no objection. The length needed
// is a lower bound, so data that passes can still end early while decoding.
std::optional<QString> TooShortForItsPixels(const PcxPlan& plan, qint64 dataBytes) {
    if (dataBytes < 0) return std::nullopt;
    const PcxHeader& header = plan.header;
    // A parsed header allows up to 65536 lines of 255 planes of 65535 bytes, about 1.1e12, which
    // needs the 64-bit arithmetic.
    const qint64 decoded = header.height * LineBytes(header);
    qint64 needed = header.encoding == 1 ? FewestEncodedBytes(decoded) : decoded;
    if (plan.layout.palette == PcxPaletteSource::AfterPixels) needed += kTrailingPaletteBytes;
    if (dataBytes >= needed) return std::nullopt;
    const QString andPalette = plan.layout.palette == PcxPaletteSource::AfterPixels
                                   ? QStringLiteral(" and the 256 colours after them")
                                   : QString();
    return QStringLiteral("the PCX file is truncated: its %1 bytes after the header cannot hold %2 x %3 pixels%4")
        .arg(dataBytes)
        .arg(header.width)
        .arg(header.height)
        .arg(andPalette);
}

// The stride counts bytes, so it is applied before the cast to 32-bit words.
PcxColour* RowAt(PcxRows rows, qint64 y) { return reinterpret_cast<PcxColour*>(rows.first + y * rows.stride); }

// The colours the layout names without reading further, or none.
std::optional<PcxPalette> PaletteKnownBeforePixels(const PcxPlan& plan) {
    switch (plan.layout.palette) {
        case PcxPaletteSource::Monochrome: return MonochromePalette();
        case PcxPaletteSource::Header: return HeaderPalette(plan.header);
        case PcxPaletteSource::GrayRamp: return GrayRampPalette();
        // True colour needs no palette, and for one after the pixels the rows must keep their
        // indexes until it has been read.
        case PcxPaletteSource::None:
        case PcxPaletteSource::AfterPixels: break;
    }
    return std::nullopt;
}

// For the two index formats the row holds palette indexes afterwards, not colours, until
// ApplyPalette has gone over it.
void LineToRow(const PcxPlan& plan, const unsigned char* line, PcxColour* row) {
    const PcxHeader& header = plan.header;
    const int width = int(header.width);
    switch (plan.layout.format) {
        case PcxPixelFormat::PackedIndexes: UnpackIndexes(line, width, header.bitsPerPixel, row); break;
        case PcxPixelFormat::PlanarIndexes: GatherPlaneBits(line, width, header.planes, header.bytesPerLine, row); break;
        case PcxPixelFormat::TrueColour: InterleaveRgb(line, width, header.bytesPerLine, row); break;
        case PcxPixelFormat::TrueColourAndAlpha: InterleaveRgbaOverWhite(line, width, header.bytesPerLine, row); break;
    }
}

QString EndedEarly(const PcxByteStream& bytes, const QString& what) {
    // A failed read also shows up as too few bytes, so the device's own message goes before the
    // one about truncation.
    if (!bytes.ReadError().isEmpty()) return bytes.ReadError();
    return QStringLiteral("the PCX file is truncated: ") + what;
}

// Reads the index back from the row, so it relies on ApplyPalette leaving an index without a
// colour in place.
QString IndexWithoutColour(const PcxColour* row, int x, qint64 y, const PcxPalette& palette) {
    return QStringLiteral("the PCX file's pixel at (%1,%2) has colour %3, beyond the %4 colours of its palette")
        .arg(x)
        .arg(y)
        .arg(row[x])
        .arg(palette.count);
}

// The 256 colours after the pixel data, applied to the indexes already in
// the rows (their colours are only known once the pixels have been read).
QString ApplyPaletteAfterPixels(PcxByteStream& bytes, const PcxPlan& plan, PcxRows rows) {
    unsigned char trailer[kTrailingPaletteBytes];
    // Continues where the stream stands after the last line, so the marker is expected right
    // behind the pixels and not at a distance from the end of the file.
    const qsizetype got = bytes.Read(trailer, kTrailingPaletteBytes);
    if (got < kTrailingPaletteBytes) {
        return EndedEarly(bytes, got == 0 ? QStringLiteral("the 256 colours after its pixels are missing")
                                          : QStringLiteral("only %1 of the %2 bytes of the palette after its pixels are there")
                                                .arg(got)
                                                .arg(kTrailingPaletteBytes));
    }
    if (trailer[0] != kPaletteMarker) {
        return QStringLiteral("the PCX file's pixels are not followed by its 256 colours (byte 0x%1 instead of the "
                              "palette's marker 0x0C)")
            .arg(int(trailer[0]), 2, 16, QLatin1Char('0'));
    }
    const PcxPalette palette = PaletteOfBytes(trailer + 1);
    // This palette goes only with 8 bits in one plane, so indexes run from 0 to 255 and its 256
    // colours cover them all.
    for (qint64 y = 0; y < plan.header.height; ++y) ApplyPalette(palette, RowAt(rows, y), int(plan.header.width));
    return {};
}

}  // namespace

PcxPlan PlanPcxDecoding(const PcxHeader& header, qint64 dataBytes) {
    PcxLayoutResult layout = PcxLayoutOf(header);
    PcxPlan plan{header, layout.layout, std::move(layout.problem)};
    // The length check depends on where the palette lies, so it waits for a layout that is known
    // to be readable; a layout problem is reported first.
    if (plan.problem.isEmpty()) {
        if (auto tooShort = TooShortForItsPixels(plan, dataBytes)) plan.problem = *tooShort;
    }
    return plan;
}

PcxDecoding DecodePcxPixels(QIODevice& device, const PcxPlan& plan, PcxRows rows, qsizetype blockBytes) {
    if (!plan.problem.isEmpty()) return {plan.problem, 0};  // its layout may be none we know how to read
    const PcxHeader& header = plan.header;
    PcxByteStream bytes(device, blockBytes);
    PcxPixelData data(bytes, header.encoding == 1);
    const std::optional<PcxPalette> palette = PaletteKnownBeforePixels(plan);
    // One line of all planes, one plane after another, reused for each row.
    std::vector<unsigned char> line(size_t(LineBytes(header)));
    for (qint64 y = 0; y < header.height; ++y) {
        if (!data.Fill(line.data(), qsizetype(line.size()))) {
            return {EndedEarly(bytes, QStringLiteral("its pixels end in line %1 of %2").arg(y + 1).arg(header.height)),
                    bytes.Consumed()};
        }
        PcxColour* row = RowAt(rows, y);
        LineToRow(plan, line.data(), row);
        if (palette) {
            // A result of 0 or more is the x of a pixel without a colour. An 8-bit picture of
            // version 4 has the header's 16 colours, so index 20 ends the decoding here, with the
            // rows above already converted.
            const int without = ApplyPalette(*palette, row, int(header.width));
            if (without >= 0) return {IndexWithoutColour(row, without, y, *palette), bytes.Consumed()};
        }
    }
    QString problem;
    if (plan.layout.palette == PcxPaletteSource::AfterPixels) problem = ApplyPaletteAfterPixels(bytes, plan, rows);
    return {std::move(problem), bytes.Consumed()};
}

}  // namespace quorvel::picture_detail
