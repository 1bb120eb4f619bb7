#include "blocs/connectivity.state.h"

#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;

namespace {

using R = ConnectivityResult;

/// The service answers a check when the test says so, and reports changes the test sends.
class FakeConnectivity : public QObject, public IConnectivity {
public:
    ConnectivityResults now{R::wifi};
    std::vector<std::shared_ptr<QPromise<ConnectivityResults>>> pending;
    bool holdAnswers = false;

    QFuture<ConnectivityResults> checkConnectivity() override
    {
        auto promise = std::make_shared<QPromise<ConnectivityResults>>();
        promise->start();
        if (holdAnswers) {
            pending.push_back(promise);
        } else {
            promise->addResult(now);
            promise->finish();
        }
        return promise->future();
    }
    void onConnectivityChanged(const QObject *context, std::function<void(const ConnectivityResults &)> listener) override
    {
        m_listeners.push_back({QPointer<const QObject>(context), std::move(listener)});
    }
    void change(const ConnectivityResults &results)
    {
        now = results;
        for (auto &[context, listener] : m_listeners)
            if (context)
                listener(results);
    }
    void answerPending()
    {
        for (auto &promise : pending) {
            promise->addResult(now);
            promise->finish();
        }
        pending.clear();
    }

private:
    std::vector<std::pair<QPointer<const QObject>, std::function<void(const ConnectivityResults &)>>> m_listeners;
};

struct OnlineCase {
    const char *name;
    ConnectivityResults results;
    bool online;
};
class ConnectivityOnline : public ::testing::TestWithParam<OnlineCase> {};
TEST_P(ConnectivityOnline, AnyTypeButNoneCounts)
{
    EXPECT_EQ(ConnectivityState::isOnlineWith(GetParam().results), GetParam().online) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(, ConnectivityOnline,
                         ::testing::Values(OnlineCase{"only none", {R::none}, false}, OnlineCase{"empty", {}, false},
                                           OnlineCase{"wifi and none", {R::wifi, R::none}, true},
                                           OnlineCase{"mobile", {R::mobile}, true}, OnlineCase{"other", {R::other}, true},
                                           OnlineCase{"vpn", {R::vpn}, true}));

TEST(ConnectivityState, OnlineBeforeTheFirstAnswerThenFollowsTheService)
{
    FakeConnectivity service;
    service.holdAnswers = true;
    service.now = {R::none};
    ConnectivityState state(service);
    std::vector<bool> seen;
    state.onlineSubject().listen(&state, [&seen](bool online) { seen.push_back(online); });
    EXPECT_TRUE(state.isOnline());
    EXPECT_EQ(seen, std::vector<bool>{true});

    service.answerPending();
    drainEvents();
    EXPECT_FALSE(state.isOnline());

    // A change notification updates it, and every update is published, changed or not.
    service.change({R::ethernet});
    EXPECT_TRUE(state.isOnline());
    service.change({R::ethernet, R::vpn});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, true}));
}

TEST(ConnectivityState, CheckAsksAgainAndPublishes)
{
    FakeConnectivity service;
    ConnectivityState state(service);
    drainEvents();
    EXPECT_TRUE(state.isOnline());

    std::vector<bool> seen;
    state.onlineSubject().listen(&state, [&seen](bool online) { seen.push_back(online); });
    service.now = {R::none}; // no change notification: only the check sees it
    EXPECT_FALSE(settled(state.checkConnection()));
    EXPECT_FALSE(state.isOnline());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

using Reach = ConnectivityClient::Reachability;
using Medium = ConnectivityClient::Medium;
struct DesktopCase {
    const char *name;
    bool available;
    Reach reachability;
    Medium medium;
    bool localBackend;
    ConnectivityResults results;
};
class DesktopConnectivity : public ::testing::TestWithParam<DesktopCase> {};
TEST_P(DesktopConnectivity, MapsTheNetworkInformation)
{
    const auto &c = GetParam();
    EXPECT_EQ(ConnectivityClient::resultsFrom(c.available, c.reachability, c.medium, c.localBackend), c.results) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    , DesktopConnectivity,
    ::testing::Values(
        DesktopCase{"wifi", true, Reach::online, Medium::wifi, false, {R::wifi}},
        DesktopCase{"cable", true, Reach::site, Medium::ethernet, false, {R::ethernet}},
        DesktopCase{"tethered", true, Reach::online, Medium::cellular, false, {R::mobile}},
        DesktopCase{"bluetooth", true, Reach::local, Medium::bluetooth, false, {R::bluetooth}},
        DesktopCase{"medium unknown", true, Reach::online, Medium::unknown, false, {R::other}},
        DesktopCase{"unplugged, remote back end", true, Reach::disconnected, Medium::wifi, false, {R::none}},
        DesktopCase{"unplugged, local back end", true, Reach::disconnected, Medium::unknown, true, {R::none, R::other}},
        DesktopCase{"local back end adds no second other", true, Reach::online, Medium::unknown, true, {R::other}},
        DesktopCase{"wifi and local back end", true, Reach::online, Medium::wifi, true, {R::wifi, R::other}},
        DesktopCase{"no network information", false, Reach::disconnected, Medium::unknown, false, {R::other}},
        DesktopCase{"reachability unknown", true, Reach::unknown, Medium::unknown, false, {R::other}}));

TEST(DesktopConnectivityClient, LocalBackEndKeepsTheDeviceOnline)
{
    ConnectivityClient client(true);
    ConnectivityState state(client);
    EXPECT_TRUE(settled(state.checkConnection()));
}

} // namespace
