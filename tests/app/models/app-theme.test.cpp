#include "models/app-theme.model.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

Json colour(const char *dark, const char *light)
{
    return Json{{"dark", dark}, {"light", light}};
}

/// A theme JSON with only the required keys.
Json minimalTheme()
{
    Json j = Json::object();
    j["brightness"] = "dark";
    for (const char *key : {"background00", "background05", "background10", "foreground", "primaryAccent",
                            "primaryAccentDark", "primaryAccentLight", "secondaryAccent", "secondaryAccentLight",
                            "text", "textAlpha", "success", "error"})
        j[key] = colour("4278190080", "4294967295");
    j["displayName"] = "Ravelin";
    return j;
}

} // namespace

TEST(AppTheme, FillsDefaultsAndWritesEveryKeyInOrder)
{
    const AppTheme theme = AppTheme::fromJson(minimalTheme());
    EXPECT_FALSE(theme.allowThemeSelection);
    EXPECT_FALSE(theme.useFlatColors);
    EXPECT_FALSE(theme.primaryText.has_value());
    EXPECT_EQ(theme.primaryTextOrAccent(), theme.primaryAccent);

    const Json written = theme.toJson();
    std::vector<std::string> keys;
    for (const auto &item : written.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "brightness", "allowThemeSelection", "background00", "background05", "background10",
                        "foreground", "primaryAccent", "primaryAccentDark", "primaryAccentLight", "secondaryAccent",
                        "secondaryAccentLight", "text", "textAlpha", "success", "error", "useFlatColors",
                        "displayName", "icon", "homePageBanner", "contentPlaceholder", "exerciseBanner"}));
    EXPECT_EQ(written["allowThemeSelection"], false);
    EXPECT_EQ(written["useFlatColors"], false);
    EXPECT_EQ(written["icon"], "assets/icons/ravelin-icon-light-rounded.png");
    EXPECT_EQ(written["homePageBanner"], "assets/images/gym.JPG");
    EXPECT_EQ(written["contentPlaceholder"], "assets/images/rings.JPG");
    EXPECT_EQ(written["exerciseBanner"], "assets/images/jump.jpg");
}

TEST(AppTheme, RoundTripsEveryOptionalKey)
{
    Json j = minimalTheme();
    j["brightness"] = "light";
    j["allowThemeSelection"] = true;
    j["primaryText"] = colour("4278190080", "4278190335");
    j["fontFamily"] = "Gilmer";
    j["useFlatColors"] = true;
    j["appDescription"] = "Calisthenics";
    j["icon"] = "i.png";
    j["logo"] = "l.png";
    j["iconDark"] = "id.png";
    j["logoDark"] = "ld.png";
    j["homePageBanner"] = "h.jpg";
    j["contentPlaceholder"] = "c.jpg";
    j["exerciseBanner"] = "e.jpg";

    const AppTheme theme = AppTheme::fromJson(j);
    EXPECT_EQ(theme.brightness, Brightness::light);
    ASSERT_TRUE(theme.primaryText.has_value());
    EXPECT_EQ(theme.primaryTextOrAccent().light(), 0xFF0000FFu);
    const Json written = theme.toJson();
    EXPECT_EQ(AppTheme::fromJson(written), theme);
    for (const auto &item : j.items()) {
        SCOPED_TRACE(item.key());
        EXPECT_EQ(written[item.key()], item.value());
    }
    EXPECT_EQ(written.size(), j.size());
}

TEST(AppTheme, FailsOnMissingOrMalformedRequiredKeys)
{
    struct Case {
        const char *what;
        void (*change)(Json &);
    };
    const Case cases[] = {
        {"capitalised brightness", [](Json &j) { j["brightness"] = "Dark"; }},
        {"no brightness", [](Json &j) { j.erase("brightness"); }},
        {"no display name", [](Json &j) { j.erase("displayName"); }},
        {"numeric display name", [](Json &j) { j["displayName"] = 3; }},
        {"no colour token", [](Json &j) { j.erase("success"); }},
        {"colour token not an object", [](Json &j) { j["text"] = "4278190080"; }},
        {"empty colour token", [](Json &j) { j["error"] = Json::object(); }},
        {"colour as a number", [](Json &j) { j["foreground"] = Json{{"dark", 4278190080u}}; }},
        {"malformed primary text", [](Json &j) { j["primaryText"] = Json{{"dark", "x"}}; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Json j = minimalTheme();
        c.change(j);
        EXPECT_THROW(AppTheme::fromJson(j), JsonTypeError);
    }
    Json nullText = minimalTheme();
    nullText["primaryText"] = nullptr;
    EXPECT_FALSE(AppTheme::fromJson(nullText).primaryText.has_value());
}

TEST(AppTheme, CopyWithReplacesOnlyWhatIsGiven)
{
    Json j = minimalTheme();
    j["fontFamily"] = "Gilmer";
    j["allowThemeSelection"] = true;
    const AppTheme base = AppTheme::fromJson(j);

    AppTheme renamed = base.copyWith("Movara");
    EXPECT_EQ(renamed.displayName, "Movara");
    renamed.displayName = base.displayName;
    EXPECT_EQ(renamed, base);

    const AdaptiveColor pink(0xFFFF4368, 0xFFFF4081);
    const AppTheme quillon = base.copyWith("Quillon", {.brightness = Brightness::light,
                                                       .secondaryAccent = pink,
                                                       .logo = "logo-light.png",
                                                       .useFlatColors = true});
    EXPECT_EQ(quillon.brightness, Brightness::light);
    EXPECT_EQ(quillon.secondaryAccent, pink);
    EXPECT_EQ(quillon.logo, "logo-light.png");
    EXPECT_TRUE(quillon.useFlatColors);
    EXPECT_EQ(quillon.icon, base.icon);
    EXPECT_EQ(quillon.fontFamily, "Gilmer");
    EXPECT_TRUE(quillon.allowThemeSelection);
    EXPECT_EQ(quillon.text, base.text);
}
