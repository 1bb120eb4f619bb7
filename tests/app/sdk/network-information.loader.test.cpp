#include "sdk/connectivity.client.h"
#include "sdk/network-information.loader.h"
#include "support/event-loop.h"

#include <QNetworkInformation>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using movara::ConnectivityClient;
using movara::ConnectivityResult;
using movara::ConnectivityResults;
using movara::NetworkInformationLoader;
using NetworkFeature = QNetworkInformation::Feature;

namespace {

/// What a use is given for the features: the loaded backend's information, or null without one.
QNetworkInformation *networkBackendFor(QNetworkInformation::Features features)
{
    return QNetworkInformation::loadBackendByFeatures(features) ? QNetworkInformation::instance() : nullptr;
}

/// Leaves loading as the next test expects it: not deferred.
struct LoadingReleasedAfter {
    ~LoadingReleasedAfter() { NetworkInformationLoader::release(); }
};

TEST(NetworkInformationLoader, ServesAtOnceUnlessDeferred)
{
    QObject context;
    std::vector<QNetworkInformation *> given;
    NetworkInformationLoader::whenLoaded(NetworkFeature::Reachability, &context, [&given](QNetworkInformation *n) { given.push_back(n); });
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0], networkBackendFor(NetworkFeature::Reachability));
}

TEST(NetworkInformationLoader, DeferredUsesWaitForTheReleaseAndRunInOrderWhileTheirContextLives)
{
    const LoadingReleasedAfter released;
    const bool loadedBefore = QNetworkInformation::instance() != nullptr;
    NetworkInformationLoader::defer();
    ASSERT_TRUE(NetworkInformationLoader::deferred());

    QObject kept;
    auto gone = std::make_unique<QObject>();
    std::vector<std::pair<int, QNetworkInformation *>> served;
    const auto record = [&served](int id) { return [&served, id](QNetworkInformation *n) { served.emplace_back(id, n); }; };
    NetworkInformationLoader::whenLoaded(NetworkFeature::Reachability, &kept, record(1));
    NetworkInformationLoader::whenLoaded(NetworkFeature::Reachability, gone.get(), record(2));
    NetworkInformationLoader::whenLoaded(NetworkFeature::TransportMedium, &kept, record(3));
    NetworkInformationLoader::whenLoaded(NetworkFeature::Reachability, nullptr, record(4));
    gone.reset();
    movara::test_support::drainEvents();
    EXPECT_TRUE(served.empty());
    if (!loadedBefore)
        EXPECT_EQ(QNetworkInformation::instance(), nullptr) << "the backend was loaded before the release";

    NetworkInformationLoader::release();
    EXPECT_FALSE(NetworkInformationLoader::deferred());
    const std::vector<std::pair<int, QNetworkInformation *>> expected{{1, networkBackendFor(NetworkFeature::Reachability)},
                                                                      {3, networkBackendFor(NetworkFeature::TransportMedium)}};
    EXPECT_EQ(served, expected);

    // Once released, a use is served at once, and releasing again serves nobody twice.
    NetworkInformationLoader::whenLoaded(NetworkFeature::Reachability, &kept, record(5));
    NetworkInformationLoader::release();
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served.back().first, 5);
}

ConnectivityResults connectivityNow(ConnectivityClient &client)
{
    ConnectivityResults results;
    client.checkConnectivity().then([&results](const ConnectivityResults &r) { results = r; }).waitForFinished();
    return results;
}

TEST(DesktopConnectivityClient, KnowsNothingUntilTheNetworkInformationIsLoadedAndThenWhatItReports)
{
    const LoadingReleasedAfter released;
    NetworkInformationLoader::defer();
    ConnectivityClient client(false);
    QSignalSpy changed(&client, &ConnectivityClient::changed);
    EXPECT_EQ(connectivityNow(client), ConnectivityResults{ConnectivityResult::other});

    NetworkInformationLoader::release();
    // What a client made with the information loaded knows.
    ConnectivityClient undeferred(false);
    const ConnectivityResults known = connectivityNow(undeferred);
    EXPECT_EQ(connectivityNow(client), known);
    // Told once, and only when that differs from knowing nothing.
    EXPECT_EQ(changed.size(), known == ConnectivityResults{ConnectivityResult::other} ? 0 : 1);
}

} // namespace
