#include "app_core/io/file_io.h"

#include "app_core/format_error.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace pexiltrove {

QByteArray readFileLimited(const QString& path, qint64 limit, const QString& tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    if (file.size() > limit) throw FormatError(tooLarge);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    return bytes;
}

void writeFileReplacing(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + reason.toStdString());
    }
}

QString withoutLastExtension(const QString& name)
{
    static const QRegularExpression lastExtension(QStringLiteral("\\.[^.]+$"));
    return QString(name).remove(lastExtension);
}

}  // namespace pexiltrove
