#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace pexiltrove {

// Hears the one answer of a desktop portal request.
class PortalResponse final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void answered(uint response, const QVariantMap& results);

public slots:
    void onResponse(uint response, const QVariantMap& results) { emit answered(response, results); }
};

// A screenshot taken by the desktop through the freedesktop screenshot portal
// (org.freedesktop.portal.Screenshot on the session bus): the desktop asks the
// user what to capture, in its own way, and hands over a file.
namespace ScreenshotPortal {

inline QString noPortalMessage()
{
    return QCoreApplication::translate(
        "ScreenshotPortal", "No screenshot service answered: the desktop's screenshot portal (xdg-desktop-portal) is not running.");
}
inline QString failedMessage()
{
    return QCoreApplication::translate("ScreenshotPortal", "The desktop could not take the screenshot.");
}

// The path of the picture the desktop took; nothing when the user cancelled.
// A FormatError (noPortalMessage(), failedMessage()) otherwise. `parentWindow` is the
// portal's window identifier ("x11:1a00005"), or empty.
QCoro::Task<std::optional<QString>> take(QString parentWindow = {});

}  // namespace ScreenshotPortal
}  // namespace pexiltrove
