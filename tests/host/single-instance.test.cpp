#include "single-instance.h"

#include "host/services/links/links.service.h"
#include "sdk/links.client.h"

#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "support/event-loop.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>

#include <future>

#include <gtest/gtest.h>

using namespace movara;

namespace {

QString freshName()
{
    return SingleInstance::serverName(QStringLiteral("/tmp/movara-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

/// A second start hands its links over while this one runs its event loop, as two programs do.
bool handOffWhileRunning(const QString &name, const QStringList &links)
{
    auto handed = std::async(std::launch::async, [name, links] { return SingleInstance::handOff(name, links); });
    test_support::waitUntil([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return handed.get();
}

} // namespace

TEST(SingleInstance, ASecondStartHandsItsLinksToTheRunningOneInTheirOrder)
{
    const QString name = freshName();
    SingleInstance running;
    ASSERT_TRUE(running.listen(name));
    QSignalSpy received(&running, &SingleInstance::linkReceived);

    const QStringList links{QStringLiteral("movara://auth/action?mode=signIn&email=a%40b.c&oobCode=1"),
                            QStringLiteral("MOVARA://home")};
    ASSERT_TRUE(handOffWhileRunning(name, links));
    ASSERT_TRUE(test_support::waitUntil([&] { return received.count() == 2; }));
    EXPECT_EQ(received.at(0).at(0).toString(), links.at(0));
    EXPECT_EQ(received.at(1).at(0).toString(), links.at(1));
}

TEST(SingleInstance, WithoutARunningProgramTheStartGoesOn)
{
    EXPECT_FALSE(SingleInstance::handOff(freshName(), {QStringLiteral("movara://home")}));
}

TEST(SingleInstance, OnlyTheAppsLinksAreTakenFromArgumentsAndPeers)
{
    EXPECT_EQ(SingleInstance::appLinks({QStringLiteral("/usr/bin/host"), QStringLiteral("movara://home"),
                                        QStringLiteral("https://example.org"), QStringLiteral("--flag"),
                                        QStringLiteral("Movara:/profile")}),
              (QStringList{QStringLiteral("movara://home"), QStringLiteral("Movara:/profile")}));

    const QString name = freshName();
    SingleInstance running;
    ASSERT_TRUE(running.listen(name));
    QSignalSpy received(&running, &SingleInstance::linkReceived);
    auto peer = std::async(std::launch::async, [name] {
        QLocalSocket socket;
        socket.connectToServer(name);
        socket.waitForConnected(2000);
        socket.write("file:///etc/passwd\nmovara://home\n");
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    });
    test_support::waitUntil([&] { return peer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    ASSERT_TRUE(test_support::waitUntil([&] { return received.count() >= 1; }));
    test_support::drainEvents();
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("movara://home"));
}

TEST(SingleInstance, TheNameOfAKilledProgramIsTakenOver)
{
    const QString name = freshName();
    {
        // A server that never closes its socket file stands for a killed program.
        QLocalServer killed;
        killed.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(killed.listen(name));
        SingleInstance later;
        EXPECT_FALSE(QLocalServer().listen(name)) << "the name is taken";
    }
    SingleInstance running;
    EXPECT_TRUE(running.listen(name));
    EXPECT_NE(SingleInstance::serverName(QStringLiteral("/a")), SingleInstance::serverName(QStringLiteral("/b")));
}

TEST(LinksOverChannels, TheAppGetsTheLinksTheHostIsHandedEvenBeforeItListens)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app(hub.appApi());
    host::LinksService service(hub.hostMessenger());
    service.openLink("movara://early");

    LinksClient client(app);
    QSignalSpy received(&client, &LinksClient::linkReceived);
    ASSERT_TRUE(test_support::waitUntil([&] { return received.count() == 1; }));
    service.openLink("movara://later");
    ASSERT_TRUE(test_support::waitUntil([&] { return received.count() == 2; }));
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("movara://early"));
    EXPECT_EQ(received.at(1).at(0).toString(), QStringLiteral("movara://later"));
}
