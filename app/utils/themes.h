#pragma once

#include "models/app-theme.model.h"

#include <optional>
#include <string>

namespace movara {

/// One text style of the interface theme; an unset value takes the interface toolkit's default.
struct TextStyle {
    std::optional<double> size;
    int weight = 400;
    double letterSpacing = 0;
    std::optional<Argb> color;
    std::optional<std::string> fontFamily;

    bool operator==(const TextStyle &) const = default;
};

/// How a kind of button looks; unset colours take the toolkit's default.
struct ButtonStyle {
    std::optional<Argb> background;
    std::optional<Argb> foreground;
    double elevation = 0;
    std::optional<double> cornerRadius;
    TextStyle text;
};

enum class PageTransition { fadeUpwards, horizontalSlide };

/// The interface toolkit's theme built from an AppTheme at one brightness: what views and the
/// Material style read for text, bars, buttons, dialogs and inputs.
struct MaterialTheme {
    /// The family of every text that names none of its own; the theme's own family reaches only the
    /// three title styles.
    static constexpr const char *kFontFamily = "Gilmer";

    Brightness brightness = Brightness::dark;
    std::string fontFamily = kFontFamily;
    bool useMaterial3 = true;
    /// The colour scheme's seed and primary colour.
    Argb seedColor = 0;
    Argb primary = 0;
    Argb scaffoldBackground = 0;

    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    struct AppBar {
        Argb background = 0;
        Argb foreground = 0;
        double elevation = 1;
        Argb shadow = 0xFF000000;
        TextStyle title;
    } appBar;
    Argb bottomAppBar = 0;
    Argb bottomNavigationBackground = 0;
    /// Selected bottom-navigation items and tab labels: primaryText, else primaryAccent.
    Argb selectedNavigationItem = 0;
    Argb tabLabel = 0;

    ButtonStyle raisedButton;
    ButtonStyle outlinedButton;
    ButtonStyle textButton;
    ButtonStyle filledButton;

    Argb dialogContentText = 0;

    struct Input {
        double cornerRadius = 10;
        Argb border = 0;
        bool floatingLabelOnFocusOrContent = true;
        bool dense = false;
        bool filled = false;
    } input;

    PageTransition pageTransition = PageTransition::fadeUpwards;
};

/// The interface theme of an AppTheme at the brightness shown (the user's selection or an enclosing
/// override), not the theme record's own default brightness. Callers pass the active theme.
MaterialTheme getMaterialTheme(const AppTheme &theme, Brightness shown);

} // namespace movara
