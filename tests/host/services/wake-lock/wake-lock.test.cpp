// Keeping the screen on against a mock screen saver on a private session bus (with-dbus-mock.sh).
#include "../dbus-mock-calls.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/wake-lock/wake-lock.service.h"
#include "sdk/wake-lock.client.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::dbusMockCalls;
using movara::test_support::settled;

namespace {

constexpr const char *kService = "org.freedesktop.ScreenSaver";
constexpr const char *kPath = "/org/freedesktop/ScreenSaver";

class WakeLockTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run through with-dbus-mock.sh";
        ASSERT_TRUE(movara::test_support::addDBusMockMethod(kService, kPath, kService, "Inhibit", "ss", "u", "ret = 7"));
        ASSERT_TRUE(movara::test_support::addDBusMockMethod(kService, kPath, kService, "UnInhibit", "u", "", ""));
    }
    void SetUp() override { startCalls = dbusMockCalls(kService, kPath).size(); }

    /// The methods the screen saver received during this test, with their first argument.
    std::vector<std::pair<QString, QVariant>> calls() const
    {
        std::vector<std::pair<QString, QVariant>> out;
        const auto all = dbusMockCalls(kService, kPath);
        for (size_t i = startCalls; i < all.size(); ++i)
            out.emplace_back(all[i].method, all[i].args.value(0));
        return out;
    }

    size_t startCalls = 0;
};

TEST_F(WakeLockTest, InhibitsOnceAndReleasesWithTheScreenSaversCookie)
{
    {
        host::ScreenSaverInhibitor inhibitor("Movara");
        EXPECT_TRUE(inhibitor.setEnabled(true));
        EXPECT_TRUE(inhibitor.setEnabled(true)) << "still on, without a second inhibition";
        EXPECT_FALSE(inhibitor.setEnabled(false));
        EXPECT_FALSE(inhibitor.setEnabled(false));
        EXPECT_TRUE(inhibitor.setEnabled(true));
    }
    const std::vector<std::pair<QString, QVariant>> expected{
        {"Inhibit", "Movara"}, {"UnInhibit", 7u}, {"Inhibit", "Movara"}, {"UnInhibit", 7u}};
    EXPECT_EQ(calls(), expected) << "the last inhibition ends with the inhibitor";
}

TEST_F(WakeLockTest, TheAppTogglesItOverTheChannel)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    auto service = host::WakeLockService::create(hub.hostMessenger(), std::make_unique<host::ScreenSaverInhibitor>("Movara"));
    WakeLockClient client(appMessenger);

    EXPECT_TRUE(settled(client.toggle(true)));
    EXPECT_FALSE(settled(client.toggle(false)));
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[1].first, "UnInhibit");
}

TEST_F(WakeLockTest, WithoutAScreenSaverTheScreenFollowsTheDesktop)
{
    // No bus, and an App without the host's service: neither fails the workout.
    host::ScreenSaverInhibitor detached("Movara", QDBusConnection(QString("no-such-connection")));
    EXPECT_FALSE(detached.setEnabled(true));

    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    EXPECT_FALSE(settled(WakeLockClient(appMessenger).toggle(true)));
}

/// A messenger that lets every reply go unanswered, as one does whose peer has left with the call pending.
class DroppingMessenger : public embedding::BinaryMessenger {
public:
    void send(const std::string &, std::vector<uint8_t>, embedding::BinaryReply) override {}
    void setMessageHandler(const std::string &, embedding::BinaryMessageHandler) override {}
};

TEST_F(WakeLockTest, ACallThatIsDroppedUnansweredSettlesAsOff)
{
    // The dropped call is cancelled without a failure, which must still settle the toggle.
    DroppingMessenger messenger;
    EXPECT_FALSE(settled(WakeLockClient(messenger).toggle(true)));
}

} // namespace
