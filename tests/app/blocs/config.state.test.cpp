#include "blocs/config.state.h"

#include "support/fake-preferences.h"
#include "support/future-results.h"
#include "utils/app-settings.h"
#include "utils/app-themes.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::FakePreferences;
using movara::test_support::settled;

namespace {

class ConfigStateTest : public ::testing::Test {
protected:
    FakePreferences preferences;
    AppSettings settings{preferences};
    std::string deviceLocale = "en_US";

    std::unique_ptr<ConfigState> start(MovaraAppId edition = MovaraAppId::MOVARA)
    {
        settled(settings.loadPreferences());
        return std::make_unique<ConfigState>(ConfigState::Services{
            .settings = &settings, .texts = nullptr, .edition = edition,
            .deviceLocaleName = [this] { return deviceLocale; }, .attach = {}});
    }
};

struct LocaleCase {
    const char *name;
    std::optional<std::string> stored;
    std::string device;
    std::string expected;
};

class StartLocale : public ConfigStateTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(StartLocale, ComesFromTheStoredChoiceElseASupportedDeviceLanguage)
{
    if (GetParam().stored)
        preferences.values["SELECTED_LOCALE"] = *GetParam().stored;
    deviceLocale = GetParam().device;
    EXPECT_EQ(start()->currentLocale().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, StartLocale,
                         ::testing::Values(LocaleCase{"unsupportedDevice", std::nullopt, "es_ES", "en"},
                                           LocaleCase{"deviceWithCountry", std::nullopt, "de_AT", "de_AT"},
                                           LocaleCase{"storedLanguage", "fr", "de_AT", "fr"},
                                           LocaleCase{"storedWithCountry", "de_CH", "en_US", "de_CH"},
                                           LocaleCase{"storedUnsupportedKept", "es", "en_US", "es"},
                                           LocaleCase{"deprecatedCode", "iw", "en_US", "he"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigStateTest, ChosenLanguageIsStoredAndReadBackAtTheNextStart)
{
    auto config = start();
    int announced = 0;
    QObject::connect(config.get(), &ConfigState::localeChanged, [&] { ++announced; });
    settled(config->setLocale(AppLanguage{"de", "DE"}));
    EXPECT_EQ(std::get<std::string>(preferences.values.at("SELECTED_LOCALE")), "de_DE");
    EXPECT_EQ(config->languageCode(), "de");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(start()->currentLocale().text(), "de_DE");

    deviceLocale = "fr_FR";
    settled(config->setLocale(std::nullopt));
    EXPECT_FALSE(preferences.values.count("SELECTED_LOCALE"));
    EXPECT_EQ(config->currentLocale().text(), "fr_FR") << "the device language applies again";
}

TEST_F(ConfigStateTest, ThemeWithoutSelectionForcesItsBrightnessForThisRunOnly)
{
    auto config = start(MovaraAppId::JORY5);
    EXPECT_EQ(config->appTheme(), themes::ravelinTheme());
    settings.setSelectTheme(BrightnessSelection::light);

    config->setAppTheme(std::nullopt);
    EXPECT_EQ(config->appTheme(), themes::ravelinTheme()) << "none changes nothing";

    AppTheme dark = themes::quillon();
    dark.allowThemeSelection = false;
    dark.brightness = Brightness::dark;
    config->setAppTheme(dark);
    EXPECT_EQ(config->appTheme(), dark);
    EXPECT_EQ(settings.selectedTheme(), BrightnessSelection::dark);
    EXPECT_EQ(preferences.values.at("SELECTED_THEME"), PreferenceValue(int64_t(1))) << "the stored choice stays light";

    AppTheme choosable = dark;
    choosable.allowThemeSelection = true;
    choosable.brightness = Brightness::light;
    config->setAppTheme(choosable);
    EXPECT_EQ(settings.selectedTheme(), BrightnessSelection::dark) << "a choosable theme leaves the brightness";
}

TEST_F(ConfigStateTest, ResetBuildsAFreshConfigurationOnTheSameServices)
{
    ConfigState::Instance::Scope installed(start());
    ConfigState::instance().setAppTheme(themes::tormund());
    ConfigState::instance().setConnectionIsMobile(false);
    ConfigState::reset();
    EXPECT_EQ(ConfigState::instance().appTheme(), themes::movara());
    EXPECT_TRUE(ConfigState::instance().isMobileConnection());
    EXPECT_EQ(ConfigState::language().languageCode(), "en");
}

} // namespace
