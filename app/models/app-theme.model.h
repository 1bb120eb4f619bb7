#pragma once

#include "models/adaptive-color.model.h"
#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// The brand of an edition or an organisation: its colour tokens, font, names, images and two flags.
class AppTheme {
public:
    static constexpr const char *kDefaultIcon = "assets/icons/ravelin-icon-light-rounded.png";
    static constexpr const char *kDefaultHomePageBanner = "assets/images/gym.JPG";
    static constexpr const char *kDefaultContentPlaceholder = "assets/images/rings.JPG";
    static constexpr const char *kDefaultExerciseBanner = "assets/images/jump.jpg";

    Brightness brightness = Brightness::dark;
    bool allowThemeSelection = false;
    AdaptiveColor background00;
    AdaptiveColor background05;
    AdaptiveColor background10;
    AdaptiveColor foreground;
    AdaptiveColor primaryAccent;
    AdaptiveColor primaryAccentDark;
    AdaptiveColor primaryAccentLight;
    /// Accent-coloured text; readers fall back to primaryAccent when it is unset.
    std::optional<AdaptiveColor> primaryText;
    AdaptiveColor secondaryAccent;
    AdaptiveColor secondaryAccentLight;
    AdaptiveColor text;
    AdaptiveColor textAlpha;
    AdaptiveColor success;
    AdaptiveColor error;
    std::optional<std::string> fontFamily;
    bool useFlatColors = false;
    std::string displayName;
    std::optional<std::string> appDescription;
    std::string icon = kDefaultIcon;
    std::optional<std::string> logo;
    std::optional<std::string> iconDark;
    std::optional<std::string> logoDark;
    std::string homePageBanner = kDefaultHomePageBanner;
    std::string contentPlaceholder = kDefaultContentPlaceholder;
    std::string exerciseBanner = kDefaultExerciseBanner;

    /// Fails with JsonTypeError (ColorFormatError for a bad colour) when a required key is absent or
    /// malformed, or when "brightness" is not exactly "dark" or "light".
    static AppTheme fromJson(const Json &j);
    Json toJson() const;

    /// The values copyWith may replace; an unset one keeps the current value. The text colours, the
    /// font, the description and the selection flag are never replaced.
    struct Changes {
        std::optional<Brightness> brightness;
        std::optional<AdaptiveColor> background00;
        std::optional<AdaptiveColor> background05;
        std::optional<AdaptiveColor> background10;
        std::optional<AdaptiveColor> foreground;
        std::optional<AdaptiveColor> primaryAccent;
        std::optional<AdaptiveColor> primaryAccentDark;
        std::optional<AdaptiveColor> primaryAccentLight;
        std::optional<AdaptiveColor> primaryText;
        std::optional<AdaptiveColor> secondaryAccent;
        std::optional<AdaptiveColor> secondaryAccentLight;
        std::optional<std::string> icon;
        std::optional<std::string> logo;
        std::optional<std::string> iconDark;
        std::optional<std::string> logoDark;
        std::optional<std::string> homePageBanner;
        std::optional<std::string> contentPlaceholder;
        std::optional<std::string> exerciseBanner;
        std::optional<bool> useFlatColors;
    };
    AppTheme copyWith(std::string newDisplayName, const Changes &changes = {}) const;

    /// The colour of accent text: primaryText, else primaryAccent.
    const AdaptiveColor &primaryTextOrAccent() const { return primaryText ? *primaryText : primaryAccent; }

    bool operator==(const AppTheme &) const = default;
};

} // namespace movara
