#pragma once

#include "models/adaptive-color.model.h"
#include "utils/active-theme.h"

namespace movara {

/// The colour tokens of the interface: each call hands out a copy of the active theme's token, so a
/// theme switch shows in the next call while copies handed out earlier keep their colours.
class MyColors {
public:
    explicit MyColors(const IActiveTheme &theme) : m_theme(theme) {}

    AdaptiveColor background00() const { return theme().background00; }
    AdaptiveColor background05() const { return theme().background05; }
    AdaptiveColor background10() const { return theme().background10; }
    AdaptiveColor foreground() const { return theme().foreground; }
    AdaptiveColor primaryAccent() const { return theme().primaryAccent; }
    AdaptiveColor primaryAccentDark() const { return theme().primaryAccentDark; }
    AdaptiveColor primaryAccentLight() const { return theme().primaryAccentLight; }
    /// The theme's primaryText, else primaryAccent.
    AdaptiveColor primaryText() const { return theme().primaryTextOrAccent(); }
    AdaptiveColor secondaryAccent() const { return theme().secondaryAccent; }
    AdaptiveColor text() const { return theme().text; }
    AdaptiveColor textAlpha() const { return theme().textAlpha; }
    AdaptiveColor success() const { return theme().success; }
    AdaptiveColor error() const { return theme().error; }

    /// Perceived brightness of a colour from 0 to 1; alpha is ignored.
    static double luminance(Argb color);
    /// The variant of the text token that stays readable on the background: the light-theme ink on a
    /// pale background (luminance above 0.6), else the dark-theme ink, whatever brightness the app shows.
    static Argb getColorForBackground(Argb background, const AdaptiveColor &text);

private:
    const AppTheme &theme() const { return m_theme.appTheme(); }

    const IActiveTheme &m_theme;
};

} // namespace movara
