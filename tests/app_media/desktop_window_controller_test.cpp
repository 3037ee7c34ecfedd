/*
 * Checks the window title that DesktopWindowController derives from a document name and how it
 * treats a failed channel call. A handler on an in-process messenger stands where the window would
 * be and records each title sent. Titles are cosmetic enough that a missing handler is tolerated,
 * while an error reply still reaches the caller.
 */
#include "app_media/desktop_window_controller.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

TEST(DesktopWindowController, TitleTable)
{
    Messenger messenger;
    QStringList sent;
    messenger.setHandler(QStringLiteral("app.pexiltrove/window"), [&](const MethodCall& call) -> MethodReply {
        if (call.method != "setTitle") return MethodNotImplemented{};
        sent.append(call.argument.toString());
        return MethodSuccess{};
    });
    const DesktopWindowController controller(MethodChannel(messenger, QStringLiteral("app.pexiltrove/window")));
    // Only the last extension is cut, so "photo.final.jpeg" keeps "photo.final". ".png" has
    // nothing left before its dot and falls back to the title used without a document, while the
    // bare trailing dot of "draft." stays.
    const struct {
        std::optional<QString> name;
        const char* title;
    } cases[] = {
        {QStringLiteral("Clipboard.png"), "Clipboard — Pexiltrove"},
        {QStringLiteral("photo.final.jpeg"), "photo.final — Pexiltrove"},
        {QStringLiteral("Screenshot"), "Screenshot — Pexiltrove"},
        {QStringLiteral(".png"), "Pexiltrove — Image Studio"},
        {QStringLiteral("draft."), "draft. — Pexiltrove"},
        {std::nullopt, "Pexiltrove — Image Studio"},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the comparison also proves that exactly one title was sent.
        sent.clear();
        await(controller.setDocumentName(c.name));
        EXPECT_EQ(sent, QStringList{QString::fromUtf8(c.title)}) << c.name.value_or("none").toStdString();
    }
}

TEST(DesktopWindowController, MissingHandlerIsIgnored_OtherFailuresPropagate)
{
    Messenger messenger;
    const DesktopWindowController controller(MethodChannel(messenger, QStringLiteral("app.pexiltrove/window")));
    // No handler is registered yet; the next case has one that answers MethodNotImplemented. Both
    // must be ignored alike.
    EXPECT_NO_THROW(await(controller.setDocumentName(QStringLiteral("a.png"))));
    messenger.setHandler(QStringLiteral("app.pexiltrove/window"),
                         [](const MethodCall&) -> MethodReply { return MethodNotImplemented{}; });
    EXPECT_NO_THROW(await(controller.setDocumentName(QStringLiteral("a.png"))));
    messenger.setHandler(QStringLiteral("app.pexiltrove/window"), [](const MethodCall&) -> MethodReply {
        return MethodError{QStringLiteral("invalid-title"), QStringLiteral("Expected a title.")};
    });
    EXPECT_THROW(await(controller.setDocumentName(QStringLiteral("a.png"))), PlatformException);
}

}  // namespace

}  // namespace pexiltrove
