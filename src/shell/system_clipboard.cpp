/*
 * Writes a HotSpot to the clipboard in two formats at once, the editor's own and plain text, and
 * reads back only the editor's own.
 */
#include "shell/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "mapfiles/hotspot_transfer.h"
#include "mapfiles/map_source.h"
#include "platform/url_text.h"

namespace quorvel {

void PutHotSpotOnClipboard(const HotSpot& h) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setData(kHotSpotMimeType, QByteArray::fromStdString(EncodeHotSpot(h)));
    // As the Source dialog and the URL fields show it.
    data->setText(UrlDisplayText(HtmlAreaLine(h)));
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data);
}

std::optional<HotSpot> HotSpotOnClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(kHotSpotMimeType)) return std::nullopt;
    const QByteArray bytes = data->data(kHotSpotMimeType);
    // The view points into bytes, which therefore has to stay alive during the decoding.
    return DecodeHotSpot(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quorvel
