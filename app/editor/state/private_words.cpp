#include "editor/state/private_words.h"

#include <QSettings>

#include <memory>

namespace pexiltrove {
namespace {

const QString kKey = QStringLiteral("privateWords");

std::unique_ptr<QSettings> storeAt(const QString& file)
{
    return file.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

QStringList PrivateWords::words() const
{
    // Checked as it is read: the file may have been edited by hand.
    return PrivateText::OwnWords(storeAt(file_)->value(kKey).toStringList()).words();
}

void PrivateWords::set(const QStringList& words)
{
    storeAt(file_)->setValue(kKey, PrivateText::OwnWords(words).words());
}

}  // namespace pexiltrove
