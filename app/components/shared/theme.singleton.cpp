#include "components/shared/theme.singleton.h"

#include "utils/app-themes.h"
#include "utils/colors.h"

#include <QFont>
#include <QJSEngine>
#include <QPointer>

#include <mutex>

namespace movara {

namespace {

QPointer<Theme> &installed()
{
    static QPointer<Theme> theme;
    return theme;
}

// The edition font "Gilmer" is not free. League Spartan (Debian's fonts-league-spartan) is a geometric
// sans-serif of the same character; substituting it under the theme's family name keeps every style
// naming "Gilmer", so the real font takes over wherever it is installed.
void substituteEditionFont()
{
    static std::once_flag once;
    std::call_once(once, []() { QFont::insertSubstitution(MaterialTheme::kFontFamily, "League Spartan"); });
}

// Sizes the interface toolkit uses for a style that names none.
constexpr double kDefaultTextSize = 14;

} // namespace

Theme::Theme(const AppTheme &theme, QObject *parent)
    : QObject(parent), m_theme(theme), m_shown(theme.brightness)
{
    substituteEditionFont();
    rebuild();
}

Theme *Theme::create(QQmlEngine *, QJSEngine *engine)
{
    QPointer<Theme> &theme = installed();
    if (!theme) {
        // No composition root installed one (view tests, previews): the running edition's default look.
        // Deliberately never deleted; every engine of the process shares it.
        theme = new Theme(themes::movara());
    }
    engine->setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::install(Theme *theme)
{
    installed() = theme;
}

void Theme::setAppTheme(const AppTheme &theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    rebuild();
}

void Theme::setDark(bool dark)
{
    const Brightness shown = dark ? Brightness::dark : Brightness::light;
    if (shown == m_shown)
        return;
    m_shown = shown;
    rebuild();
}

QColor Theme::colorForBackground(const QColor &background) const
{
    return argb(MyColors::getColorForBackground(background.rgba(), m_theme.text));
}

QColor Theme::textAlphaForBackground(const QColor &background) const
{
    return argb(MyColors::getColorForBackground(background.rgba(), m_theme.textAlpha));
}

ThemeTextStyle Theme::inputText() const
{
    ThemeTextStyle input = titleSmall();
    input.font.setPixelSize(15);
    input.font.setWeight(QFont::Medium);
    return input;
}

ThemeTextStyle Theme::style(const TextStyle &textStyle) const
{
    for (const auto &[from, made] : m_styles)
        if (from == &textStyle)
            return made;
    return makeStyle(textStyle);
}

ThemeTextStyle Theme::makeStyle(const TextStyle &textStyle) const
{
    QFont font(QString::fromStdString(textStyle.fontFamily.value_or(m_material.fontFamily)));
    font.setPixelSize(qRound(textStyle.size.value_or(kDefaultTextSize)));
    font.setWeight(static_cast<QFont::Weight>(textStyle.weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, textStyle.letterSpacing);
    // A style without a colour of its own shows the main text colour, as the toolkit's default does.
    return {font, textStyle.color ? argb(*textStyle.color) : text()};
}

void Theme::rebuild()
{
    m_material = getMaterialTheme(m_theme, m_shown);
    m_styles.clear();
    for (const TextStyle *textStyle :
         {&m_material.displayLarge, &m_material.displayMedium, &m_material.titleLarge, &m_material.titleMedium,
          &m_material.titleSmall, &m_material.bodyMedium, &m_material.bodySmall, &m_material.labelLarge,
          &m_material.labelMedium, &m_material.labelSmall, &m_material.appBar.title})
        m_styles.emplace_back(textStyle, makeStyle(*textStyle));
    emit changed();
}

} // namespace movara
