#pragma once

#include "components/shared/theme-metrics.h"
#include "components/shared/theme-text-style.h"
#include "utils/active-theme.h"
#include "utils/themes.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace movara {

/// The active theme as views read it: colour tokens resolved for the brightness shown, and the text
/// styles of the interface theme by name. One instance per process, shared by every engine.
class Theme : public QObject, public IActiveTheme {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(bool useFlatColors READ useFlatColors NOTIFY changed)

    Q_PROPERTY(QColor background00 READ background00 NOTIFY changed)
    Q_PROPERTY(QColor background05 READ background05 NOTIFY changed)
    Q_PROPERTY(QColor background10 READ background10 NOTIFY changed)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY changed)
    Q_PROPERTY(QColor primaryAccent READ primaryAccent NOTIFY changed)
    Q_PROPERTY(QColor primaryAccentDark READ primaryAccentDark NOTIFY changed)
    Q_PROPERTY(QColor primaryAccentLight READ primaryAccentLight NOTIFY changed)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY changed)
    Q_PROPERTY(QColor secondaryAccent READ secondaryAccent NOTIFY changed)
    Q_PROPERTY(QColor secondaryAccentLight READ secondaryAccentLight NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textAlpha READ textAlpha NOTIFY changed)
    /// The text token as the dark brightness shows it, for light text on darkened pictures in both brightnesses.
    Q_PROPERTY(QColor darkText READ darkText NOTIFY changed)
    Q_PROPERTY(QColor darkTextAlpha READ darkTextAlpha NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    /// The text token at the opacities of hints (50 %), placeholders' symbols (40 %) and muted messages (70 %).
    Q_PROPERTY(QColor hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QColor faintText READ faintText NOTIFY changed)
    Q_PROPERTY(QColor mutedText READ mutedText NOTIFY changed)

    Q_PROPERTY(movara::ThemeTextStyle displayLarge READ displayLarge NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle displayMedium READ displayMedium NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle titleLarge READ titleLarge NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle titleMedium READ titleMedium NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle titleSmall READ titleSmall NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle bodyMedium READ bodyMedium NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle bodySmall READ bodySmall NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle labelLarge READ labelLarge NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle labelMedium READ labelMedium NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle labelSmall READ labelSmall NOTIFY changed)
    /// The text of every kit input, dropdown entry and toggle segment: titleSmall at 15, weight 500.
    Q_PROPERTY(movara::ThemeTextStyle inputText READ inputText NOTIFY changed)

    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY changed)
    Q_PROPERTY(QColor appBarForeground READ appBarForeground NOTIFY changed)
    Q_PROPERTY(movara::ThemeTextStyle appBarTitle READ appBarTitle NOTIFY changed)
    Q_PROPERTY(QColor selectedNavigationItem READ selectedNavigationItem NOTIFY changed)
    Q_PROPERTY(QColor dialogContentText READ dialogContentText NOTIFY changed)
    Q_PROPERTY(QColor inputBorder READ inputBorder NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT)

    Q_PROPERTY(movara::ThemeSpacing spacing READ spacing CONSTANT)
    Q_PROPERTY(movara::ThemeShapes shapes READ shapes CONSTANT)
    Q_PROPERTY(movara::ThemeSizes sizes READ sizes CONSTANT)

public:
    /// Starts with the given theme at its own brightness.
    explicit Theme(const AppTheme &theme, QObject *parent = nullptr);

    /// The instance every engine gets; the composition root installs its own before the first view.
    static Theme *create(QQmlEngine *, QJSEngine *engine);
    static void install(Theme *theme);

    const AppTheme &appTheme() const override { return m_theme; }
    void setAppTheme(const AppTheme &theme);
    bool isDark() const { return m_shown == Brightness::dark; }
    void setDark(bool dark);
    const MaterialTheme &materialTheme() const { return m_material; }

    QString displayName() const { return QString::fromStdString(m_theme.displayName); }
    bool useFlatColors() const { return m_theme.useFlatColors; }

    QColor background00() const { return resolve(m_theme.background00); }
    QColor background05() const { return resolve(m_theme.background05); }
    QColor background10() const { return resolve(m_theme.background10); }
    QColor foreground() const { return resolve(m_theme.foreground); }
    QColor primaryAccent() const { return resolve(m_theme.primaryAccent); }
    QColor primaryAccentDark() const { return resolve(m_theme.primaryAccentDark); }
    QColor primaryAccentLight() const { return resolve(m_theme.primaryAccentLight); }
    QColor primaryText() const { return resolve(m_theme.primaryTextOrAccent()); }
    QColor secondaryAccent() const { return resolve(m_theme.secondaryAccent); }
    QColor secondaryAccentLight() const { return resolve(m_theme.secondaryAccentLight); }
    QColor text() const { return resolve(m_theme.text); }
    QColor textAlpha() const { return resolve(m_theme.textAlpha); }
    QColor darkText() const { return argb(m_theme.text.getColor(Brightness::dark)); }
    QColor darkTextAlpha() const { return argb(m_theme.textAlpha.getColor(Brightness::dark)); }
    QColor success() const { return resolve(m_theme.success); }
    QColor error() const { return resolve(m_theme.error); }
    QColor hintText() const { return withOpacity(text(), 0.5); }
    QColor faintText() const { return withOpacity(text(), 0.4); }
    QColor mutedText() const { return withOpacity(text(), 0.7); }

    ThemeTextStyle displayLarge() const { return style(m_material.displayLarge); }
    ThemeTextStyle displayMedium() const { return style(m_material.displayMedium); }
    ThemeTextStyle titleLarge() const { return style(m_material.titleLarge); }
    ThemeTextStyle titleMedium() const { return style(m_material.titleMedium); }
    ThemeTextStyle titleSmall() const { return style(m_material.titleSmall); }
    ThemeTextStyle bodyMedium() const { return style(m_material.bodyMedium); }
    ThemeTextStyle bodySmall() const { return style(m_material.bodySmall); }
    ThemeTextStyle labelLarge() const { return style(m_material.labelLarge); }
    ThemeTextStyle labelMedium() const { return style(m_material.labelMedium); }
    ThemeTextStyle labelSmall() const { return style(m_material.labelSmall); }
    ThemeTextStyle inputText() const;

    QColor appBarBackground() const { return argb(m_material.appBar.background); }
    QColor appBarForeground() const { return argb(m_material.appBar.foreground); }
    ThemeTextStyle appBarTitle() const { return style(m_material.appBar.title); }
    QColor selectedNavigationItem() const { return argb(m_material.selectedNavigationItem); }
    QColor dialogContentText() const { return argb(m_material.dialogContentText); }
    QColor inputBorder() const { return argb(m_material.input.border); }
    qreal cornerRadius() const { return m_material.input.cornerRadius; }

    ThemeSpacing spacing() const { return {}; }
    ThemeShapes shapes() const { return {}; }
    ThemeSizes sizes() const { return {}; }

    /// The text colour that stays readable on the background, whatever brightness is shown.
    Q_INVOKABLE QColor colorForBackground(const QColor &background) const;
    /// The same for the softer textAlpha token.
    Q_INVOKABLE QColor textAlphaForBackground(const QColor &background) const;

    static QColor argb(Argb color) { return QColor::fromRgba(color); }
    static QColor withOpacity(QColor color, qreal opacity)
    {
        color.setAlphaF(float(opacity));
        return color;
    }

signals:
    void changed();

private:
    QColor resolve(const AdaptiveColor &token) const { return argb(token.getColor(m_shown)); }
    /// A text style of the material theme as made when the theme was last built.
    ThemeTextStyle style(const TextStyle &textStyle) const;
    ThemeTextStyle makeStyle(const TextStyle &textStyle) const;
    void rebuild();

    AppTheme m_theme;
    Brightness m_shown;
    MaterialTheme m_material;
    /// The text styles made by the last build, each beside the material style it was made from: views take
    /// the same few styles again and again, and a font made anew at each look-up finds its engine anew.
    std::vector<std::pair<const TextStyle *, ThemeTextStyle>> m_styles;
};

} // namespace movara
