/*
 * Runs channel calls in process: a MethodChannel passes a method name and an argument through a
 * Messenger to the handler registered under the channel's name, and the MethodReply that comes
 * back becomes a returned QVariant or an exception. Handlers are set either through a channel or
 * straight on the messenger, and both ways meet at the same name.
 */
#include "app_core/channels/method_channel.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

TEST(MethodChannel, RepliesBecomeValuesOrExceptions)
{
    Messenger messenger;
    MethodChannel host(messenger, QStringLiteral("test/echo"));
    host.setMethodCallHandler([](const MethodCall& call) -> MethodReply {
        if (call.method == "echo") return MethodSuccess{call.argument};
        if (call.method == "nothing") return MethodSuccess{};
        if (call.method == "fail") return MethodError{QStringLiteral("bad-thing"), QStringLiteral("It went wrong.")};
        return MethodNotImplemented{};
    });
    // This second channel shares nothing with host but the messenger and the name, which is enough
    // to reach host's handler.
    const MethodChannel library(messenger, QStringLiteral("test/echo"));

    EXPECT_EQ(await(library.invokeMethod("echo", QStringLiteral("hi"))), QVariant(QStringLiteral("hi")));
    EXPECT_TRUE(await(library.invokeMethod("nothing")).isNull());
    try {
        await(library.invokeMethod("fail"));
        ADD_FAILURE() << "no exception";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "bad-thing");
        EXPECT_EQ(error.message(), "It went wrong.");
    }
    EXPECT_THROW(await(library.invokeMethod("Echo")), MissingPluginException);  // names are exact
    const MethodChannel nobody(messenger, QStringLiteral("test/nobody"));
    EXPECT_THROW(await(nobody.invokeMethod("echo")), MissingPluginException);
}

TEST(MethodChannel, BytesAndTextCrossAsCopies)
{
    Messenger messenger;
    QByteArray received;
    messenger.setHandler(QStringLiteral("test/bytes"), [&](const MethodCall& call) -> MethodReply {
        received = call.argument.toByteArray();
        return MethodSuccess{received};
    });
    const QByteArray sent("\x89PNG bytes", 10);
    const QVariant reply = await(MethodChannel(messenger, QStringLiteral("test/bytes")).invokeMethod("write", sent));
    EXPECT_EQ(received, sent);
    // Copies of a QByteArray normally share one buffer, so equal contents alone would not show a
    // deep copy. Differing data pointers do, once for the argument and once for the reply.
    EXPECT_NE(received.constData(), sent.constData());
    EXPECT_NE(reply.toByteArray().constData(), received.constData());

    messenger.setHandler(QStringLiteral("test/bytes"), nullptr);  // removed
    EXPECT_TRUE(std::holds_alternative<MethodNotImplemented>(messenger.send(QStringLiteral("test/bytes"), {"write", sent})));
}

}  // namespace

}  // namespace pexiltrove
