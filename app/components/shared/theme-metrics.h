#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The spaces between and around elements, in logical pixels: `Theme.spacing.m`. Views use these
/// steps rather than numbers of their own, so that the interface keeps one rhythm.
class ThemeSpacing {
    Q_GADGET
    QML_VALUE_TYPE(themeSpacing)
    Q_PROPERTY(qreal xxs MEMBER xxs CONSTANT)
    Q_PROPERTY(qreal xs MEMBER xs CONSTANT)
    Q_PROPERTY(qreal s MEMBER s CONSTANT)
    Q_PROPERTY(qreal m MEMBER m CONSTANT)
    Q_PROPERTY(qreal l MEMBER l CONSTANT)
    Q_PROPERTY(qreal xl MEMBER xl CONSTANT)
    Q_PROPERTY(qreal xxl MEMBER xxl CONSTANT)
public:
    qreal xxs = 2;
    qreal xs = 4;
    qreal s = 8;
    qreal m = 12;
    qreal l = 16;
    qreal xl = 24;
    qreal xxl = 32;

    bool operator==(const ThemeSpacing &) const = default;
};

/// Corner radii and line widths of frames: inputs and cards, compact inputs, pills, dialogs.
class ThemeShapes {
    Q_GADGET
    QML_VALUE_TYPE(themeShapes)
    Q_PROPERTY(qreal input MEMBER input CONSTANT)
    Q_PROPERTY(qreal compact MEMBER compact CONSTANT)
    Q_PROPERTY(qreal dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(qreal snackbar MEMBER snackbar CONSTANT)
    Q_PROPERTY(qreal pill MEMBER pill CONSTANT)
    Q_PROPERTY(qreal border MEMBER border CONSTANT)
    Q_PROPERTY(qreal focusBorder MEMBER focusBorder CONSTANT)
    Q_PROPERTY(qreal rule MEMBER rule CONSTANT)
    Q_PROPERTY(qreal media MEMBER media CONSTANT)
    Q_PROPERTY(qreal thumbnail MEMBER thumbnail CONSTANT)
public:
    qreal input = 16;
    qreal compact = 8;
    qreal dialog = 16;
    qreal snackbar = 8;
    qreal pill = 99;
    qreal border = 1;
    qreal focusBorder = 2;
    /// The hairline of dividers and heading rules.
    qreal rule = 0.5;
    /// Pictures and videos inside formatted text.
    qreal media = 10;
    /// The frame of an attachment's thumbnail.
    qreal thumbnail = 12;

    bool operator==(const ThemeShapes &) const = default;
};

/// Fixed sizes: icons, heading steps, dialog and message widths.
class ThemeSizes {
    Q_GADGET
    QML_VALUE_TYPE(themeSizes)
    Q_PROPERTY(qreal iconSmall MEMBER iconSmall CONSTANT)
    Q_PROPERTY(qreal iconMedium MEMBER iconMedium CONSTANT)
    Q_PROPERTY(qreal iconLarge MEMBER iconLarge CONSTANT)
    Q_PROPERTY(qreal emptyStateIcon MEMBER emptyStateIcon CONSTANT)
    Q_PROPERTY(qreal infinityToggle MEMBER infinityToggle CONSTANT)
    Q_PROPERTY(qreal infinityToggleCompact MEMBER infinityToggleCompact CONSTANT)
    Q_PROPERTY(qreal heading1 MEMBER heading1 CONSTANT)
    Q_PROPERTY(qreal heading2 MEMBER heading2 CONSTANT)
    Q_PROPERTY(qreal heading3 MEMBER heading3 CONSTANT)
    Q_PROPERTY(qreal dividerLabel MEMBER dividerLabel CONSTANT)
    Q_PROPERTY(qreal pageTitleMax MEMBER pageTitleMax CONSTANT)
    Q_PROPERTY(qreal pageTitleMin MEMBER pageTitleMin CONSTANT)
    Q_PROPERTY(qreal dialogWidth MEMBER dialogWidth CONSTANT)
    Q_PROPERTY(qreal snackbarMaxWidth MEMBER snackbarMaxWidth CONSTANT)
    Q_PROPERTY(qreal spinner MEMBER spinner CONSTANT)
    Q_PROPERTY(qreal buttonSpinner MEMBER buttonSpinner CONSTANT)
    Q_PROPERTY(qreal avatarLarge MEMBER avatarLarge CONSTANT)
    Q_PROPERTY(qreal control MEMBER control CONSTANT)
    Q_PROPERTY(qreal compactControl MEMBER compactControl CONSTANT)
    Q_PROPERTY(qreal attachmentIcon MEMBER attachmentIcon CONSTANT)
    Q_PROPERTY(qreal media MEMBER media CONSTANT)
    Q_PROPERTY(qreal fileCardIcon MEMBER fileCardIcon CONSTANT)
    Q_PROPERTY(qreal errorIcon MEMBER errorIcon CONSTANT)
    Q_PROPERTY(qreal markdownToolbar MEMBER markdownToolbar CONSTANT)
    Q_PROPERTY(int transitionMs MEMBER transitionMs CONSTANT)
    Q_PROPERTY(int themeChangeMs MEMBER themeChangeMs CONSTANT)
    Q_PROPERTY(int pageFadeMs MEMBER pageFadeMs CONSTANT)
public:
    qreal iconSmall = 16;
    qreal iconMedium = 20;
    qreal iconLarge = 24;
    qreal emptyStateIcon = 64;
    qreal infinityToggle = 20;
    qreal infinityToggleCompact = 18;
    qreal heading1 = 24;
    qreal heading2 = 18;
    qreal heading3 = 14;
    qreal dividerLabel = 15;
    qreal pageTitleMax = 28;
    qreal pageTitleMin = 16;
    /// Dialogs keep this width where the window allows, so their text wraps at a readable measure.
    qreal dialogWidth = 440;
    qreal snackbarMaxWidth = 640;
    qreal spinner = 48;
    /// A spinner standing in a button's label while its work runs.
    qreal buttonSpinner = 20;
    /// The profile picture a page is about.
    qreal avatarLarge = 150;
    /// The height of one-line inputs and dropdowns, so that a row of them lines up.
    qreal control = 40;
    qreal compactControl = 32;
    /// The kind symbol of an attachment's placeholder and the play symbol over a video's poster.
    qreal attachmentIcon = 40;
    /// The height of a picture whose own size is not known yet.
    qreal media = 200;
    /// The kind symbol of a file shown full screen.
    qreal fileCardIcon = 80;
    qreal errorIcon = 48;
    /// The formatting buttons' row under a Markdown input.
    qreal markdownToolbar = 44;
    /// How long small elements take to slide or fade in and out.
    int transitionMs = 150;
    /// How long the whole window takes to change to another theme or brightness, linearly.
    int themeChangeMs = 200;
    /// A page that follows another in one place fades over this long.
    int pageFadeMs = 300;

    bool operator==(const ThemeSizes &) const = default;
};

} // namespace movara
