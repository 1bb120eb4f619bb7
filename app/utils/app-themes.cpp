#include "utils/app-themes.h"

namespace movara::themes {

namespace {

constexpr Argb opaque(Argb rgb)
{
    return 0xFF000000u | rgb;
}

// A token from its dark and light variants, both opaque, written as 0xRRGGBB.
AdaptiveColor rgb(Argb dark, Argb light)
{
    return {opaque(dark), opaque(light)};
}

AdaptiveColor same(Argb rgbValue)
{
    return rgb(rgbValue, rgbValue);
}

} // namespace

const AppTheme &ravelinTheme()
{
    static const AppTheme theme{
        .brightness = Brightness::dark,
        .allowThemeSelection = true,
        .background00 = rgb(0x080808, 0xF1F1F4),
        .background05 = rgb(0x0C0C14, 0xF7F7F7),
        .background10 = rgb(0x121219, 0xFFFFFF),
        .foreground = rgb(0x232529, 0xE1E1F3),
        .primaryAccent = rgb(0xA5B4FC, 0x448AFF),
        .primaryAccentDark = rgb(0x3A4269, 0xB7CBEE),
        .primaryAccentLight = rgb(0x545B74, 0xACC1F0),
        .primaryText = std::nullopt,
        .secondaryAccent = same(0xFF4081),
        .secondaryAccentLight = rgb(0xFF69AA, 0xF980BC),
        .text = rgb(0xFFFFFF, 0x000000),
        // White and black at 70 % opacity.
        .textAlpha = {0xB3FFFFFF, 0xB3000000},
        .success = same(0x4CAF50),
        .error = same(0xFF5252),
        .fontFamily = std::nullopt,
        .useFlatColors = false,
        .displayName = "Ravelin",
        .appDescription = std::nullopt,
        .icon = "assets/icons/ravelin-icon-light-rounded.png",
        .homePageBanner = "assets/images/gym.JPG",
        .contentPlaceholder = "assets/images/rings.JPG",
        .exerciseBanner = "assets/images/jump.jpg",
    };
    return theme;
}

const AppTheme &movara()
{
    static const AppTheme theme = ravelinTheme().copyWith("Movara",
        {
            .icon = "assets/icons/movara-icon.png",
            .homePageBanner = "assets/images/gym2.jpeg",
            .contentPlaceholder = "assets/images/rings.JPG",
            .exerciseBanner = "assets/images/jump.jpg",
        });
    return theme;
}

const AppTheme &quillon()
{
    static const AppTheme theme = ravelinTheme().copyWith("Quillon",
        {
            .secondaryAccent = rgb(0xFF4368, 0xFF4081),
            .secondaryAccentLight = rgb(0xFF6D8A, 0xFF679A),
            .icon = "assets/icons/quillon/icon-new.png",
            .logo = "assets/icons/quillon/logo-light.png",
            .iconDark = "assets/icons/quillon/icon-new.png",
            .logoDark = "assets/icons/quillon/logo.png",
        });
    return theme;
}

const AppTheme &brisadeTheme()
{
    static const AppTheme theme = ravelinTheme().copyWith("Brisade",
        {
            .brightness = Brightness::light,
            .icon = "assets/icons/brisade/icon-small.png",
        });
    return theme;
}

const AppTheme &tolvernTheme()
{
    static const AppTheme theme = ravelinTheme().copyWith("Tolvern",
        {
            .secondaryAccent = same(0xF7356C),
            .secondaryAccentLight = rgb(0xFF6D8A, 0xFF679A),
            .icon = "assets/icons/tolvern/icon.png",
            .homePageBanner = "assets/images/tolvern/background.jpg",
            .contentPlaceholder = "assets/images/tolvern/placeholder.jpg",
            .exerciseBanner = "assets/images/tolvern/placeholder.jpg",
        });
    return theme;
}

const AppTheme &varescoTheme()
{
    static const char *banner = "assets/images/varesco/varesco-background-min-sm-min.jpg";
    static const AppTheme theme = ravelinTheme().copyWith("Varesco",
        {
            .primaryAccent = same(0x05ABC2),
            .primaryAccentDark = rgb(0x065F71, 0x386B85),
            .primaryAccentLight = rgb(0x19555D, 0x30CCCF),
            .primaryText = rgb(0x0CCDE7, 0x6275B2),
            .secondaryAccent = same(0xDD0063),
            .secondaryAccentLight = rgb(0xD31F70, 0xD12271),
            .icon = "assets/icons/varesco/varesco-icon-light.png",
            .logo = "assets/icons/varesco/varesco-logo-light.png",
            .iconDark = "assets/icons/varesco/varesco-icon-dark.png",
            .logoDark = "assets/icons/varesco/varesco-logo-dark.png",
            .homePageBanner = banner,
            .contentPlaceholder = banner,
            .exerciseBanner = banner,
        });
    return theme;
}

const AppTheme &tormund()
{
    static const AppTheme theme = ravelinTheme().copyWith("Movara",
        {
            .background00 = rgb(0x080808, 0xF4F4F4),
            .background05 = rgb(0x101010, 0xF7F7F7),
            .background10 = rgb(0x141414, 0xFFFFFF),
            .foreground = rgb(0x242424, 0xE0E0E0),
            .primaryAccent = rgb(0xFFFFFF, 0x333333),
            .primaryAccentDark = rgb(0xA5A5A5, 0x78787B),
            .secondaryAccent = same(0xD01F3A),
            .secondaryAccentLight = same(0xAD1721),
            .icon = "assets/icons/movara-icon.png",
            .logo = "assets/icons/tormund/tormund-logo-light.png",
            .logoDark = "assets/icons/tormund/tormund-logo-large.png",
            .homePageBanner = "assets/images/gym.JPG",
            .contentPlaceholder = "assets/images/rings.JPG",
            .exerciseBanner = "assets/images/jump.jpg",
            .useFlatColors = true,
        });
    return theme;
}

const AppTheme &holmgardTheme()
{
    static const char *banner = "assets/images/holmgard/background.jpg";
    // A record of its own; only the text and status colours come from the base.
    static const AppTheme theme{
        .brightness = Brightness::light,
        .allowThemeSelection = false,
        .background00 = rgb(0x080808, 0xF8F8F8),
        .background05 = rgb(0x16161A, 0xF1F1F5),
        .background10 = rgb(0x1E1E24, 0xFFFFFF),
        .foreground = rgb(0x3B3B3B, 0xEBE0D0),
        .primaryAccent = same(0xFCB424),
        .primaryAccentDark = same(0xFCB424),
        .primaryAccentLight = rgb(0x775B22, 0x7D5E20),
        .primaryText = same(0x835904),
        .secondaryAccent = same(0xF4352B),
        .secondaryAccentLight = same(0xFF698A),
        .text = ravelinTheme().text,
        .textAlpha = ravelinTheme().textAlpha,
        .success = ravelinTheme().success,
        .error = ravelinTheme().error,
        .fontFamily = std::nullopt,
        .useFlatColors = false,
        .displayName = "HOLMGARD",
        .appDescription = std::nullopt,
        .icon = "assets/icons/holmgard/icon.png",
        .logo = "assets/icons/holmgard/holmgard-logo-black.png",
        .iconDark = std::nullopt,
        .logoDark = "assets/icons/holmgard/holmgard-logo.png",
        .homePageBanner = banner,
        .contentPlaceholder = banner,
        .exerciseBanner = banner,
    };
    return theme;
}

const AppTheme &themeForEdition(MovaraAppId edition)
{
    switch (edition) {
    case MovaraAppId::MOVARA:
        return movara();
    case MovaraAppId::RAVELIN:
    case MovaraAppId::JORY5:
        return ravelinTheme();
    case MovaraAppId::QUILLON:
        return quillon();
    case MovaraAppId::BRISADE:
        return brisadeTheme();
    case MovaraAppId::HOLMGARD:
        return holmgardTheme();
    case MovaraAppId::VARESCO:
        return varescoTheme();
    case MovaraAppId::TOLVERN:
        return tolvernTheme();
    case MovaraAppId::TORMUND:
        return tormund();
    }
    return movara();
}

} // namespace movara::themes
