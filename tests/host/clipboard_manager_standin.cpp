// A clipboard manager as the freedesktop protocol describes one, for the
// hand-off test: it owns CLIPBOARD_MANAGER, and when an app that owns the
// clipboard quits and asks it to SAVE_TARGETS, it reads the image/png the app
// offers, takes the clipboard over with it and answers. It prints
// "saved N bytes" for each hand-off and serves the copy until killed.
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Asks the X server for the number behind a name, creating it if it is new (the 0 argument), and
// waits for the answer. A failed request gives XCB_NONE. xcb allocates the reply with malloc, so
// it is freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return value;
}

// Owns the CLIPBOARD_MANAGER selection through a window of its own. A request for it arrives in
// nativeEventFilter, which puts the work off to save; save takes the clipboard over through Qt and
// then answers the requestor over the same connection.
class Manager final : public QAbstractNativeEventFilter {
public:
    explicit Manager(xcb_connection_t* connection) : connection_(connection)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // The window is not mapped: it exists to own the selection and to be recognised as the
        // owner in requests.
        window_ = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        manager_ = atom(connection, "CLIPBOARD_MANAGER");
        saveTargets_ = atom(connection, "SAVE_TARGETS");
        xcb_set_selection_owner(connection, window_, manager_, XCB_CURRENT_TIME);
        // xcb queues requests. Without the flush, the claim could still sit in the buffer when
        // main prints "ready".
        xcb_flush(connection);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client, so it is masked off: 0x9E becomes 0x1E,
        // which is 30, a selection request.
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
        auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
        // Requests for other selections, such as the clipboard that save takes over, belong to
        // Qt's own window and must go on to Qt.
        if (request->owner != window_ || request->selection != manager_) return false;
        // Read the app's clipboard outside the event handler: Qt waits for the answer itself.
        const xcb_selection_request_event_t copy = *request;
        // The request is captured by value, since the event's memory need not outlive this call.
        QTimer::singleShot(0, [this, copy] { save(copy); });
        return true;
    }

private:
    void save(const xcb_selection_request_event_t& request)
    {
        bool saved = false;
        if (request.target == saveTargets_) {
            const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
            const QByteArray png = offered ? offered->data(QStringLiteral("image/png")) : QByteArray();
            if (!png.isEmpty()) {
                // png already holds the bytes here. Once setMimeData replaces the clipboard's
                // content, offered must not be used again.
                auto* kept = new QMimeData;
                kept->setData(QStringLiteral("image/png"), png);
                QGuiApplication::clipboard()->setMimeData(kept);
                std::printf("saved %lld bytes\n", static_cast<long long>(png.size()));
                // Output to a pipe is buffered in blocks, so a waiting reader would not see the
                // line without this.
                std::fflush(stdout);
                saved = true;
            }
        }
        // An answer goes out in either case, as the requestor is waiting. A property of XCB_NONE
        // tells it that the request was refused.
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = saved ? request.property : XCB_NONE;
        if (saved && request.property != XCB_NONE) {
            // SAVE_TARGETS has no data to return, so an empty property marks success. It is
            // written before the event that announces it.
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32, 0,
                                nullptr);
        }
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t manager_ = XCB_NONE;
    xcb_atom_t saveTargets_ = XCB_NONE;
};

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, whose constructor picks the platform plug-in.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    // Without an X11 connection there is nothing to manage; the exit code 2 says so.
    if (!x11) return 2;
    Manager manager(x11->connection());
    application.installNativeEventFilter(&manager);
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}
