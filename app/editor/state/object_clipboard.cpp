/*
 * Carries annotations over the system clipboard as encoded bytes under a format of their own,
 * which is how a paste tells them from other content.
 */
#include "editor/state/object_clipboard.h"

#include "editor/data/annotation_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pexiltrove::ObjectClipboard {

void copy(const Annotations& objects)
{
    // Returns before touching the clipboard, so its present content survives an empty copy.
    if (objects.empty()) return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kFormat), AnnotationCodec::encode(objects));
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool holdsObjects()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(kFormat));
}

std::optional<Annotations> pasted()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(kFormat))) return std::nullopt;
    try {
        return AnnotationCodec::decode(data->data(QString::fromLatin1(kFormat))).annotations;
    } catch (...) {
        return std::nullopt;  // not objects after all
    }
}

}  // namespace pexiltrove::ObjectClipboard
