#pragma once

#include <QIcon>
#include <QObject>

class QApplication;
class QMainWindow;

namespace pexiltrove {

// The application-wide pieces: the light look whatever the system's setting,
// the icon, the About box and quitting when the window closes.
class AppDelegate final : public QObject {
public:
    explicit AppDelegate(QApplication& application);

    // Adds "About Pexiltrove" to the window's menu bar.
    void installMenu(QMainWindow& window);
    void showAbout(QWidget* parent) const;

    // The brand icon at the sizes window managers and docks ask for.
    static QIcon appIcon();

private:
    QApplication& application_;
};

}  // namespace pexiltrove
