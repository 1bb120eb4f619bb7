// The desktop notifier against a mock notification server on a private session bus (with-dbus-mock.sh).
#include "../dbus-mock-calls.h"
#include "host/services/notifications/freedesktop-notifier.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

using namespace movara;
using movara::test_support::waitUntil;

namespace {

constexpr const char *kService = "org.freedesktop.Notifications";
constexpr const char *kPath = "/org/freedesktop/Notifications";

/// The calls that the mock server received, in order.
std::vector<movara::test_support::DBusMockCall> serverCalls()
{
    return movara::test_support::dbusMockCalls(kService, kPath);
}

TEST(FreedesktopNotifier, ShowsReplacesWithdrawsAndHearsActivation)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run through with-notification-server.sh";
    host::FreedesktopNotifier notifier("Movara");
    std::vector<int> activated;
    notifier.onActivated([&](int id) { activated.push_back(id); });

    notifier.show(23, "Todays Workout", "Push Day");
    ASSERT_TRUE(waitUntil([] { return serverCalls().size() == 1; }));
    movara::test_support::DBusMockCall first = serverCalls()[0];
    ASSERT_EQ(first.method, "Notify");
    ASSERT_EQ(first.args.size(), 8);
    EXPECT_EQ(first.args[0].toString(), "Movara");
    EXPECT_EQ(first.args[1].toUInt(), 0u);
    EXPECT_EQ(first.args[3].toString(), "Todays Workout");
    EXPECT_EQ(first.args[4].toString(), "Push Day");

    // The server answers with its own id; showing 23 again replaces that notification.
    waitUntil([] { return false; }, 200);
    notifier.show(23, "Todays Workout", "Leg Day");
    ASSERT_TRUE(waitUntil([] { return serverCalls().size() == 2; }));
    const uint serverId = serverCalls()[1].args[1].toUInt();
    EXPECT_NE(serverId, 0u);

    const QDBusMessage emitted = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Mock", "EmitSignal")
        << "org.freedesktop.Notifications" << "ActionInvoked" << "us"
        << QVariantList{QVariant::fromValue(serverId), QStringLiteral("default")});
    ASSERT_EQ(emitted.type(), QDBusMessage::ReplyMessage) << emitted.errorMessage().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !activated.empty(); }));
    EXPECT_EQ(activated, std::vector<int>{23});

    notifier.withdraw(23);
    ASSERT_TRUE(waitUntil([] { return serverCalls().size() == 3; }));
    EXPECT_EQ(serverCalls()[2].method, "CloseNotification");
    EXPECT_EQ(serverCalls()[2].args.value(0).toUInt(), serverId);
}

} // namespace
