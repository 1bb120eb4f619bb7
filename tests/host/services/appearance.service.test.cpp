#include "host/services/appearance/appearance.service.h"
#include "host/services/appearance/portal-color-scheme.h"
#include "sdk/appearance.client.h"

#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "support/event-loop.h"

#include <QDBusVariant>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

TEST(PortalColorScheme, ReadsThePortalValue)
{
    struct Case {
        const char *what;
        QVariant value;
        bool dark;
    };
    const Case cases[] = {
        {"prefers dark", QVariant(1u), true},
        {"no preference", QVariant(0u), false},
        {"prefers light", QVariant(2u), false},
        {"wrapped twice, as Read answers", QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))),
         true},
        {"not a number", QVariant(QStringLiteral("dark")), false},
        {"nothing", QVariant(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::PortalColorScheme::prefersDark(c.value), c.dark);
    }
}

TEST(AppearanceOverChannels, TheAppFollowsTheDesktopColourSchemeThroughTheHost)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app(hub.appApi());
    host::AppearanceService service(hub.hostMessenger());
    service.setColorScheme(host::AppearanceService::kDark);

    PlatformBrightness platform;
    QSignalSpy changes(&platform, &PlatformBrightness::brightnessChanged);
    AppearanceClient client(app, platform);
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return platform.brightness() == Brightness::dark; }))
        << "a new listener hears the current scheme first";

    service.setColorScheme(host::AppearanceService::kLight);
    ASSERT_TRUE(movara::test_support::waitUntil([&] { return platform.brightness() == Brightness::light; }));
    service.setColorScheme(host::AppearanceService::kLight);
    movara::test_support::drainEvents();
    EXPECT_EQ(changes.count(), 2) << "an unchanged reading is not sent again";

    EXPECT_EQ(AppearanceClient::fromColorScheme(embedding::EncodableValue(int32_t(1))), Brightness::light);
}

TEST(AppearanceOverChannels, WithoutTheHostServiceThePlatformStaysLight)
{
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger app(hub.appApi());
    PlatformBrightness platform;
    AppearanceClient client(app, platform);
    movara::test_support::drainEvents();
    EXPECT_EQ(platform.brightness(), Brightness::light);
}
