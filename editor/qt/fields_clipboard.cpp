/*
 * Stores a copied block of fields on the system clipboard as raw bytes under FieldBlockMimeType,
 * so that another editor process can read them back.
 */
#include "editor/qt/fields_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "editor/rectangle_clipboard.h"

namespace zx {

void putFieldsOnSystemClipboard(std::span<const std::uint8_t> bytes)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(FieldBlockMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

std::optional<std::vector<std::uint8_t>> fieldsOnSystemClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A missing clipboard payload or a different format gives nullopt, while an empty block stored
    // under the type gives an empty vector.
    if (!data || !data->hasFormat(QLatin1String(FieldBlockMimeType))) return std::nullopt;
    const QByteArray bytes = data->data(QLatin1String(FieldBlockMimeType));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace zx
