#include "components/shared/lists/list-cell-chip.item.h"

#include "components/shared/theme.singleton.h"

#include <QJSValue>
#include <QQmlEngine>

namespace movara {

namespace {

/// `tint` over `base`, as QML's Qt.tint mixes them.
QColor tinted(const QColor &base, const QColor &tint)
{
    if (tint.alpha() == 0xFF)
        return tint;
    if (tint.alpha() == 0)
        return base;
    const qreal a = tint.alphaF();
    const qreal rest = 1.0 - a;
    const QColor under = base.toRgb();
    return QColor::fromRgbF(float(tint.redF() * a + under.redF() * rest), float(tint.greenF() * a + under.greenF() * rest),
                            float(tint.blueF() * a + under.blueF() * rest), float(a + rest * under.alphaF()));
}

} // namespace

ListCellChip::ListCellChip(QQuickItem *parent) : ListCellChip(nullptr, parent) {}

ListCellChip::ListCellChip(Theme *theme, QQuickItem *parent) : RoundedBoxFace(parent)
{
    setObjectName(QStringLiteral("cellChip"));
    setRadius(20);
    setBorderWidth(1);
    setTheme(theme);
}

void ListCellChip::setChip(const QVariant &chip)
{
    // A chip given from QML arrives as a script value.
    const QVariant value = chip.metaType() == QMetaType::fromType<QJSValue>() ? chip.value<QJSValue>().toVariant() : chip;
    if (value == m_chip)
        return;
    m_chip = value;
    updateLooks();
    emit chipChanged();
}

void ListCellChip::componentComplete()
{
    RoundedBoxFace::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this); engine && !m_theme)
        setTheme(Theme::create(engine, engine));
}

void ListCellChip::setTheme(Theme *theme)
{
    m_theme = theme;
    if (!m_theme)
        return;
    connect(m_theme, &Theme::changed, this, &ListCellChip::updateLooks);
    updateLooks();
}

void ListCellChip::updateLooks()
{
    if (!m_theme)
        return;
    const QVariant color = m_chip.toMap().value(QStringLiteral("color"));
    const QColor tone = (color.isValid() ? color.value<QColor>() : m_theme->foreground()).toRgb();
    // Opaque, as drawn over the table, so that the label's shade is chosen for what is seen: a translucent
    // dark tone would be taken for a dark fill and get a light label.
    const QColor fill = tinted(m_theme->background00(), QColor::fromRgbF(tone.redF(), tone.greenF(), tone.blueF(), 0.15f));
    setColor(fill);
    setBorderColor(tone);
    QFont font;
    font.setFamily(m_theme->bodySmall().font.family());
    font.setPixelSize(11);
    const QColor label = m_theme->textAlphaForBackground(fill);
    if (font == m_labelFont && label == m_labelColor)
        return;
    m_labelFont = font;
    m_labelColor = label;
    emit looksChanged();
}

} // namespace movara
