// The scans of a JPEG file, counted from its markers before anything is
// decoded. A progressive JPEG may repeat scans without end, and the decoder
// goes over the whole picture for every one of them: a small file of many
// scans takes minutes to open. Real pictures have few (libjpeg's progressive
// encoding writes 10 for colour, 6 for grey; optimising encoders stay under 30).
#pragma once

#include <QByteArrayView>
#include <cstddef>

namespace quorvel::picture_detail {

// The most scans a JPEG may have to be decoded, far above any real picture.
inline constexpr std::size_t kMaxJpegScans = 500;

// The start-of-scan markers of the JPEG in `bytes`, counted up to
// `stopAfter` + 1 (the walk ends there). Segments are skipped by their
// lengths, the entropy-coded data after each scan header byte by byte, as a
// decoder finds the next marker; what is not a JPEG has no scans. Linear in
// the bytes, whatever they hold.
std::size_t CountJpegScans(QByteArrayView bytes, std::size_t stopAfter = kMaxJpegScans);

}  // namespace quorvel::picture_detail
