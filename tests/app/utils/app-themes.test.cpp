#include "utils/app-themes.h"
#include "utils/themes.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace movara;

namespace {

AdaptiveColor rgb(Argb dark, Argb light)
{
    return {0xFF000000u | dark, 0xFF000000u | light};
}

TEST(EditionThemes, EachEditionGetsItsTheme)
{
    const struct {
        MovaraAppId edition;
        const AppTheme *theme;
        const char *displayName;
        Brightness brightness;
        bool allowThemeSelection;
        bool flat;
    } rows[] = {
        {MovaraAppId::MOVARA, &themes::movara(), "Movara", Brightness::dark, true, false},
        {MovaraAppId::RAVELIN, &themes::ravelinTheme(), "Ravelin", Brightness::dark, true, false},
        {MovaraAppId::QUILLON, &themes::quillon(), "Quillon", Brightness::dark, true, false},
        {MovaraAppId::BRISADE, &themes::brisadeTheme(), "Brisade", Brightness::light, true, false},
        {MovaraAppId::HOLMGARD, &themes::holmgardTheme(), "HOLMGARD", Brightness::light, false, false},
        {MovaraAppId::VARESCO, &themes::varescoTheme(), "Varesco", Brightness::dark, true, false},
        {MovaraAppId::TOLVERN, &themes::tolvernTheme(), "Tolvern", Brightness::dark, true, false},
        {MovaraAppId::TORMUND, &themes::tormund(), "Movara", Brightness::dark, true, true},
        {MovaraAppId::JORY5, &themes::ravelinTheme(), "Ravelin", Brightness::dark, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(editionName(row.edition));
        const AppTheme &theme = themes::themeForEdition(row.edition);
        EXPECT_EQ(&theme, row.theme);
        EXPECT_EQ(theme.displayName, row.displayName);
        EXPECT_EQ(theme.brightness, row.brightness);
        EXPECT_EQ(theme.allowThemeSelection, row.allowThemeSelection);
        EXPECT_EQ(theme.useFlatColors, row.flat);
        // Every edition keeps the base's text and status colours.
        EXPECT_EQ(theme.text, rgb(0xFFFFFF, 0x000000));
        EXPECT_EQ(theme.textAlpha, AdaptiveColor(0xB3FFFFFF, 0xB3000000));
        EXPECT_EQ(theme.error, rgb(0xFF5252, 0xFF5252));
        EXPECT_FALSE(theme.fontFamily);
        // Each theme survives its own JSON form.
        EXPECT_EQ(AppTheme::fromJson(theme.toJson()), theme);
    }
}

TEST(EditionThemes, EveryImageAnEditionNamesIsInTheResources)
{
    for (const MovaraAppId edition : {MovaraAppId::MOVARA, MovaraAppId::RAVELIN, MovaraAppId::QUILLON,
                                      MovaraAppId::BRISADE, MovaraAppId::HOLMGARD, MovaraAppId::VARESCO,
                                      MovaraAppId::TOLVERN, MovaraAppId::TORMUND, MovaraAppId::JORY5}) {
        const AppTheme &theme = themes::themeForEdition(edition);
        std::vector<std::string> images = {theme.icon, theme.homePageBanner, theme.contentPlaceholder,
                                           theme.exerciseBanner};
        for (const auto &optional : {theme.logo, theme.iconDark, theme.logoDark})
            if (optional)
                images.push_back(*optional);
        for (const std::string &image : images)
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/") + QString::fromStdString(image)))
                << editionName(edition) << " names " << image;
    }
}

TEST(EditionThemes, BaseThemeValues)
{
    const AppTheme &base = themes::ravelinTheme();
    EXPECT_EQ(base.background00, rgb(0x080808, 0xF1F1F4));
    EXPECT_EQ(base.background05, rgb(0x0C0C14, 0xF7F7F7));
    EXPECT_EQ(base.background10, rgb(0x121219, 0xFFFFFF));
    EXPECT_EQ(base.foreground, rgb(0x232529, 0xE1E1F3));
    EXPECT_EQ(base.primaryAccent, rgb(0xA5B4FC, 0x448AFF));
    EXPECT_EQ(base.primaryAccentDark, rgb(0x3A4269, 0xB7CBEE));
    EXPECT_EQ(base.primaryAccentLight, rgb(0x545B74, 0xACC1F0));
    EXPECT_EQ(base.secondaryAccent, rgb(0xFF4081, 0xFF4081));
    EXPECT_EQ(base.secondaryAccentLight, rgb(0xFF69AA, 0xF980BC));
    EXPECT_EQ(base.success, rgb(0x4CAF50, 0x4CAF50));
    EXPECT_FALSE(base.primaryText);
    EXPECT_FALSE(base.logo);
    EXPECT_EQ(base.icon, "assets/icons/ravelin-icon-light-rounded.png");
    EXPECT_EQ(base.homePageBanner, "assets/images/gym.JPG");
}

TEST(EditionThemes, MovaraDiffersFromTheBaseOnlyInNameAndImages)
{
    AppTheme movara = themes::movara();
    EXPECT_EQ(movara.icon, "assets/icons/movara-icon.png");
    EXPECT_EQ(movara.homePageBanner, "assets/images/gym2.jpeg");
    const AppTheme &base = themes::ravelinTheme();
    movara.displayName = base.displayName;
    movara.icon = base.icon;
    movara.homePageBanner = base.homePageBanner;
    EXPECT_EQ(movara, base);
}

TEST(EditionThemes, CopiesReplaceTheirOwnValues)
{
    const AppTheme &quillon = themes::quillon();
    EXPECT_EQ(quillon.secondaryAccent, rgb(0xFF4368, 0xFF4081));
    EXPECT_EQ(quillon.secondaryAccentLight, rgb(0xFF6D8A, 0xFF679A));
    EXPECT_EQ(quillon.iconDark, "assets/icons/quillon/icon-new.png");
    EXPECT_EQ(quillon.logoDark, "assets/icons/quillon/logo.png");
    EXPECT_EQ(quillon.primaryAccent, themes::ravelinTheme().primaryAccent);

    const AppTheme &tolvern = themes::tolvernTheme();
    EXPECT_EQ(tolvern.secondaryAccent, rgb(0xF7356C, 0xF7356C));
    EXPECT_EQ(tolvern.exerciseBanner, "assets/images/tolvern/placeholder.jpg");

    const AppTheme &varesco = themes::varescoTheme();
    EXPECT_EQ(varesco.primaryAccent, rgb(0x05ABC2, 0x05ABC2));
    EXPECT_EQ(varesco.primaryAccentLight, rgb(0x19555D, 0x30CCCF));
    EXPECT_EQ(varesco.primaryAccentDark, rgb(0x065F71, 0x386B85));
    EXPECT_EQ(varesco.primaryText, rgb(0x0CCDE7, 0x6275B2));
    EXPECT_EQ(varesco.secondaryAccentLight, rgb(0xD31F70, 0xD12271));
    EXPECT_EQ(varesco.contentPlaceholder, "assets/images/varesco/varesco-background-min-sm-min.jpg");

    const AppTheme &tormund = themes::tormund();
    EXPECT_EQ(tormund.primaryAccent, rgb(0xFFFFFF, 0x333333));
    EXPECT_EQ(tormund.primaryAccentDark, rgb(0xA5A5A5, 0x78787B));
    EXPECT_EQ(tormund.primaryAccentLight, themes::ravelinTheme().primaryAccentLight);
    EXPECT_EQ(tormund.background05, rgb(0x101010, 0xF7F7F7));
    EXPECT_EQ(tormund.foreground, rgb(0x242424, 0xE0E0E0));
    EXPECT_EQ(tormund.secondaryAccentLight, rgb(0xAD1721, 0xAD1721));
    EXPECT_EQ(tormund.logoDark, "assets/icons/tormund/tormund-logo-large.png");

    const AppTheme &holmgard = themes::holmgardTheme();
    EXPECT_EQ(holmgard.background05, rgb(0x16161A, 0xF1F1F5));
    EXPECT_EQ(holmgard.foreground, rgb(0x3B3B3B, 0xEBE0D0));
    EXPECT_EQ(holmgard.primaryAccentLight, rgb(0x775B22, 0x7D5E20));
    EXPECT_EQ(holmgard.primaryText, rgb(0x835904, 0x835904));
    EXPECT_EQ(holmgard.secondaryAccentLight, rgb(0xFF698A, 0xFF698A));
    EXPECT_EQ(holmgard.logo, "assets/icons/holmgard/holmgard-logo-black.png");
}

TEST(MaterialTheme, FollowsTheShownBrightnessNotTheThemes)
{
    const AppTheme &dark = themes::ravelinTheme();
    const MaterialTheme light = getMaterialTheme(dark, Brightness::light);
    EXPECT_EQ(light.brightness, Brightness::light);
    EXPECT_EQ(light.scaffoldBackground, dark.background00.light());
    EXPECT_EQ(light.primary, dark.primaryAccent.light());
    EXPECT_EQ(light.seedColor, dark.primaryAccent.light());
    EXPECT_EQ(light.appBar.background, dark.background10.light());
    EXPECT_EQ(light.titleSmall.color, dark.text.light());
    EXPECT_EQ(light.bodyMedium.color, dark.textAlpha.light());
    EXPECT_EQ(light.labelSmall.color, 0x80000000u); // black at 50 %
    EXPECT_EQ(light.input.border, dark.textAlpha.light());

    const MaterialTheme shownDark = getMaterialTheme(dark, Brightness::dark);
    EXPECT_EQ(shownDark.brightness, Brightness::dark);
    EXPECT_EQ(shownDark.scaffoldBackground, dark.background00.dark());
    EXPECT_EQ(shownDark.dialogContentText, dark.textAlpha.dark());
}

TEST(MaterialTheme, SelectedNavigationUsesPrimaryTextElseTheAccent)
{
    const MaterialTheme ravelin = getMaterialTheme(themes::ravelinTheme(), Brightness::dark);
    EXPECT_EQ(ravelin.selectedNavigationItem, themes::ravelinTheme().primaryAccent.dark());
    EXPECT_EQ(ravelin.tabLabel, themes::ravelinTheme().primaryAccent.dark());
    const MaterialTheme varesco = getMaterialTheme(themes::varescoTheme(), Brightness::light);
    EXPECT_EQ(varesco.selectedNavigationItem, themes::varescoTheme().primaryText->light());
    EXPECT_EQ(varesco.tabLabel, themes::varescoTheme().primaryText->light());
}

TEST(MaterialTheme, ThemeFontReachesOnlyTheTitles)
{
    AppTheme branded = themes::ravelinTheme();
    branded.fontFamily = "Serif Brand";
    const MaterialTheme m = getMaterialTheme(branded, Brightness::dark);
    EXPECT_EQ(m.titleLarge.fontFamily, "Serif Brand");
    EXPECT_EQ(m.titleMedium.fontFamily, "Serif Brand");
    EXPECT_EQ(m.titleSmall.fontFamily, "Serif Brand");
    EXPECT_EQ(m.displayLarge.fontFamily, "Gilmer");
    EXPECT_EQ(m.displayMedium.fontFamily, "Gilmer");
    EXPECT_EQ(m.labelLarge.fontFamily, "Gilmer");
    EXPECT_EQ(m.fontFamily, "Gilmer");
    EXPECT_FALSE(m.bodyMedium.fontFamily);

    const MaterialTheme plain = getMaterialTheme(themes::ravelinTheme(), Brightness::dark);
    EXPECT_EQ(plain.titleSmall.fontFamily, "Gilmer");
}

TEST(MaterialTheme, TextStyleTable)
{
    const MaterialTheme m = getMaterialTheme(themes::ravelinTheme(), Brightness::dark);
    const AppTheme &t = themes::ravelinTheme();
    const Argb text = t.text.dark();
    const Argb textAlpha = t.textAlpha.dark();
    const struct {
        const char *name;
        const TextStyle &style;
        TextStyle expected;
    } rows[] = {
        {"displayLarge", m.displayLarge, {28, 700, -0.3, text, "Gilmer"}},
        {"displayMedium", m.displayMedium, {22, 600, -0.3, text, "Gilmer"}},
        {"titleLarge", m.titleLarge, {18, 600, -0.3, std::nullopt, "Gilmer"}},
        {"titleMedium", m.titleMedium, {16, 600, 0, std::nullopt, "Gilmer"}},
        {"titleSmall", m.titleSmall, {14, 500, 0, text, "Gilmer"}},
        {"bodyMedium", m.bodyMedium, {14, 400, 0, textAlpha, std::nullopt}},
        {"bodySmall", m.bodySmall, {12, 400, 0, textAlpha, std::nullopt}},
        {"labelLarge", m.labelLarge, {std::nullopt, 600, -0.2, std::nullopt, "Gilmer"}},
        {"labelMedium", m.labelMedium, {14, 700, 0, textAlpha, std::nullopt}},
        {"labelSmall", m.labelSmall, {12, 700, 0, 0x80FFFFFF, std::nullopt}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.style, row.expected);
    }
    EXPECT_EQ(m.appBar.title, (TextStyle{20, 700, 0, text, "Gilmer"}));
    EXPECT_EQ(m.raisedButton.background, t.primaryAccent.dark());
    EXPECT_EQ(m.raisedButton.cornerRadius, 10);
    EXPECT_EQ(m.textButton.foreground, text);
    EXPECT_EQ(m.textButton.text, (TextStyle{std::nullopt, 600, -0.2, std::nullopt, "Gilmer"}));
}

} // namespace
