#include "utils/app-settings.h"
#include "utils/platform-brightness.h"
#include "utils/selected-brightness.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

TEST(SelectedBrightness, FollowsThePlatformOnlyForTheSystemChoice)
{
    movara::test_support::FakePreferences preferences;
    AppSettings settings(preferences);
    PlatformBrightness platform;
    platform.setBrightness(Brightness::light);
    SelectedBrightness selected(settings, platform);
    QSignalSpy changes(&selected, &SelectedBrightness::brightnessChanged);

    EXPECT_EQ(selected.brightness(), Brightness::light);
    platform.setBrightness(Brightness::dark);
    EXPECT_EQ(selected.brightness(), Brightness::dark);

    settings.setSelectTheme(BrightnessSelection::light);
    EXPECT_EQ(selected.brightness(), Brightness::light);
    platform.setBrightness(Brightness::light);
    platform.setBrightness(Brightness::dark);
    EXPECT_EQ(selected.brightness(), Brightness::light);

    settings.setSelectedThemeInMemory(BrightnessSelection::dark);
    EXPECT_EQ(selected.brightness(), Brightness::dark);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(std::get<int64_t>(preferences.values.at("SELECTED_THEME")), 1) << "the in-memory choice is not stored";

    // A token resolves to the variant of the brightness shown.
    const AdaptiveColor token(0xFF000000, 0xFFFFFFFF);
    EXPECT_EQ(token.getColor(selected.brightness()), 0xFF000000u);
    settings.setSelectTheme(BrightnessSelection::light);
    EXPECT_EQ(token.getColor(selected.brightness()), 0xFFFFFFFFu);
}
