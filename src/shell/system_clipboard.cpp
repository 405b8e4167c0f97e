/*
 * Moves HotSpots between the window's clipboard and the system's. Copying fills one data object
 * with two forms, encoded bytes for the editor and area lines for other programs. Pasting reads
 * the encoded bytes alone, never the text. One HotSpot and several travel under separate MIME
 * types, each with its own encoder and decoder.
 */
#include "shell/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "mapfiles/hotspot_transfer.h"
#include "mapfiles/map_source.h"
#include "platform/url_text.h"

namespace quorvel {
namespace {

// Nothing means no clipboard, no data or no such format. Bytes that are present but empty are
// still returned, and the decoder judges them.
std::optional<QByteArray> ClipboardBytes(const char* mimeType) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(mimeType)) return std::nullopt;
    return data->data(mimeType);
}

// Borrows the bytes without copying, so the array must outlive the view; the callers keep theirs
// in a local until decoding is done.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void PutHotSpotsOnClipboard(const std::vector<HotSpot>& hotSpots) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    // Made only once a clipboard is known to exist: setMimeData takes ownership of the object, and
    // nothing here deletes it.
    auto* data = new QMimeData;
    data->setData(kHotSpotsMimeType, QByteArray::fromStdString(EncodeHotSpots(hotSpots)));
    // The lines as the HTML map has them, and as the Source dialog shows them.
    data->setText(UrlDisplayText(HtmlAreaLines(hotSpots)));
    clipboard->setMimeData(data);
}

}  // namespace

void PutHotSpotOnClipboard(const HotSpot& h) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setData(kHotSpotMimeType, QByteArray::fromStdString(EncodeHotSpot(h)));
    // As the Source dialog and the URL fields show it.
    data->setText(UrlDisplayText(HtmlAreaLine(h)));
    clipboard->setMimeData(data);
}

void PutClipboardOnSystem(const HotSpotClipboard& clipboard) {
    if (!clipboard.ClipboardFull) return;
    // An empty list is the sign that the single entry is the one in use.
    if (clipboard.Several.empty())
        PutHotSpotOnClipboard(clipboard.Entry);
    else
        PutHotSpotsOnClipboard(clipboard.Several);
}

std::optional<HotSpot> HotSpotOnClipboard() {
    const std::optional<QByteArray> bytes = ClipboardBytes(kHotSpotMimeType);
    if (!bytes) return std::nullopt;
    return DecodeHotSpot(View(*bytes));
}

std::optional<std::vector<HotSpot>> HotSpotsOnClipboard() {
    const std::optional<QByteArray> bytes = ClipboardBytes(kHotSpotsMimeType);
    if (!bytes) return std::nullopt;
    return DecodeHotSpots(View(*bytes));
}

// Decodes in full instead of just asking for the format, so malformed bytes count as no HotSpots.
bool ClipboardHoldsHotSpots() { return HotSpotOnClipboard() || HotSpotsOnClipboard(); }

void TakeHotSpotsFromClipboard(HotSpotClipboard& clipboard) {
    // Several are tried first and win if both forms decode. If they are absent or do not decode,
    // the single one is tried, and if that fails too the window's clipboard is not touched.
    if (std::optional<std::vector<HotSpot>> several = HotSpotsOnClipboard())
        clipboard.PutSeveral(std::move(*several));
    else if (const std::optional<HotSpot> one = HotSpotOnClipboard())
        clipboard.Put(*one);
}

}  // namespace quorvel
