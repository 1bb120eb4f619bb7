#include "utils/themes.h"

#include <cmath>

namespace movara {

namespace {

// The colour with its alpha replaced by the given opacity (0 to 1).
Argb withOpacity(Argb color, double opacity)
{
    const auto alpha = static_cast<Argb>(std::lround(opacity * 255));
    return (alpha << 24) | (color & 0x00FFFFFF);
}

} // namespace

MaterialTheme getMaterialTheme(const AppTheme &theme, Brightness shown)
{
    const auto resolve = [shown](const AdaptiveColor &token) { return token.getColor(shown); };
    const std::string gilmer = MaterialTheme::kFontFamily;
    const std::string titleFont = theme.fontFamily.value_or(gilmer);
    const Argb text = resolve(theme.text);
    const Argb textAlpha = resolve(theme.textAlpha);
    const Argb accent = resolve(theme.primaryAccent);
    const Argb accentText = resolve(theme.primaryTextOrAccent());
    const Argb bars = resolve(theme.background10);

    MaterialTheme m;
    m.brightness = shown;
    m.seedColor = accent;
    m.primary = accent;
    m.scaffoldBackground = resolve(theme.background00);

    m.displayLarge = {28, 700, -0.3, text, gilmer};
    m.displayMedium = {22, 600, -0.3, text, gilmer};
    m.titleLarge = {18, 600, -0.3, std::nullopt, titleFont};
    m.titleMedium = {16, 600, 0, std::nullopt, titleFont};
    m.titleSmall = {14, 500, 0, text, titleFont};
    m.bodyMedium = {14, 400, 0, textAlpha, std::nullopt};
    m.bodySmall = {12, 400, 0, textAlpha, std::nullopt};
    m.labelLarge = {std::nullopt, 600, -0.2, std::nullopt, gilmer};
    m.labelMedium = {14, 700, 0, textAlpha, std::nullopt};
    m.labelSmall = {12, 700, 0, withOpacity(text, 0.5), std::nullopt};

    m.appBar = {bars, text, 1, 0xFF000000, {20, 700, 0, text, gilmer}};
    m.bottomAppBar = bars;
    m.bottomNavigationBackground = bars;
    m.selectedNavigationItem = accentText;
    m.tabLabel = accentText;

    const TextStyle buttonLabel{std::nullopt, 600, -0.2, std::nullopt, gilmer};
    m.raisedButton = {accent, std::nullopt, 0, 10, {14, 400, 0, std::nullopt, std::nullopt}};
    m.outlinedButton = {std::nullopt, std::nullopt, 0, 10, {}};
    m.textButton = {std::nullopt, text, 0, std::nullopt, buttonLabel};
    m.filledButton = {std::nullopt, text, 0, std::nullopt, buttonLabel};

    m.dialogContentText = textAlpha;
    m.input.border = textAlpha;
    // Desktop platforms fade upwards; only iOS slides, and the App does not run there.
    m.pageTransition = PageTransition::fadeUpwards;
    return m;
}

} // namespace movara
