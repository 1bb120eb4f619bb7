#include "components/pages/ability-config-page/exercise-option-face.item.h"

#include "components/pages/ability-config-page/exercise-option-rows.layout.h"
#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/layout/text-line-layout.h"
#include "components/shared/lists/item-accessibility.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

using namespace optionRow;
/// Wider than any name: a row that has no width yet lays its name on one line, as a text item without one.
constexpr qreal kUnbounded = 100000;

} // namespace

ExerciseOptionFace::ExerciseOptionFace(QQuickItem *parent) : SharedPictureItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void ExerciseOptionFace::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    layOut();
    if (m_accessible)
        m_accessible->setProperty("name", m_name);
    emit nameChanged();
}

void ExerciseOptionFace::setChips(const QVariantList &chips)
{
    if (chips == m_chips)
        return;
    m_chips = chips;
    measure();
    emit chipsChanged();
}

void ExerciseOptionFace::setSelected(bool selected) { setLookAndTell(m_selected, selected, &ExerciseOptionFace::selectedChanged); }

void ExerciseOptionFace::setTrailing(qreal trailing)
{
    if (trailing == m_trailing)
        return;
    m_trailing = trailing;
    layOut();
    emit trailingChanged();
}

void ExerciseOptionFace::setTheme(Theme *theme)
{
    if (followChipTheme(m_theme, theme, this, &ExerciseOptionFace::measure))
        emit themeChanged();
}

QList<QRectF> ExerciseOptionFace::chipPills() const
{
    QList<QRectF> pills = m_chipFlow.pills();
    for (QRectF &pill : pills)
        pill.translate(m_textsAt.x(), m_chipsTop);
    return pills;
}

void ExerciseOptionFace::componentComplete()
{
    SharedPictureItem::componentComplete();
    measure();
    if (watchScreenReader<&ExerciseOptionFace::describeForScreenReader>(this))
        describeForScreenReader();
}

void ExerciseOptionFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

qreal ExerciseOptionFace::rowWidth() const { return std::max<qreal>(0, width() - m_trailing); }

void ExerciseOptionFace::measure()
{
    // The first measure waits for every property the item was made with.
    if (!isComponentComplete())
        return;
    const OptionRowLook look = optionRowLook(m_theme);
    m_nameFont = look.nameFont;
    m_nameColor = m_theme ? m_theme->titleMedium().color : QColor();
    m_chipFlow.measure(m_chips, m_theme, look.chipFont);
    layOut();
}

void ExerciseOptionFace::layOut()
{
    if (!isComponentComplete())
        return;
    const qreal textWidth = std::max<qreal>(0, rowWidth() - kTextsLeft);
    const qreal lineWidth = textWidth > 0 ? textWidth : kUnbounded;
    qreal nameHeight = layOutWrappedText(m_nameLayout, m_name, m_nameFont, lineWidth);
    // An empty text item still stands a line high.
    if (m_name.isEmpty())
        nameHeight = std::ceil(QFontMetricsF(m_nameFont).height());
    m_nameSize = {textWidth, nameHeight};
    const QSizeF chips = m_chipFlow.place(textWidth);
    const qreal textsHeight = nameHeight + kChipsGap + chips.height();
    m_rowHeight = std::max(kPreviewSize, textsHeight) + 2 * kEdge;
    m_textsAt = {kTextsLeft, std::round((m_rowHeight - textsHeight) / 2)};
    m_chipsTop = m_textsAt.y() + nameHeight + kChipsGap;
    setImplicitHeight(m_rowHeight + kDivider);
    lookChanged();
}

QString ExerciseOptionFace::lookKey() const
{
    if (!m_theme)
        return {};
    return m_name + QLatin1Char('|') + textLines::fontKey(m_nameFont) + m_nameColor.name(QColor::HexArgb) + QLatin1Char('|')
           + m_chipFlow.lookKey(&SharedPictureItem::keyNumber) + QLatin1Char('|') + (m_selected ? QLatin1Char('s') : QLatin1Char('u'))
           + m_theme->primaryAccentLight().name(QColor::HexArgb) + m_theme->foreground().name(QColor::HexArgb)
           + QLatin1Char(' ') + keyNumber(m_trailing) + QLatin1Char(' ') + keyNumber(m_textsAt.y());
}

void ExerciseOptionFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    painter.setPen(Qt::NoPen);
    if (m_selected) {
        const qreal radius = m_theme->cornerRadius();
        painter.setBrush(m_theme->primaryAccentLight());
        painter.drawRoundedRect(ground(), radius, radius);
    }
    painter.setPen(m_nameColor);
    m_nameLayout.draw(&painter, m_textsAt);
    m_chipFlow.paint(painter, {m_textsAt.x(), m_chipsTop});
    painter.fillRect(QRectF(0, size.height() - kDivider, size.width(), kDivider), m_theme->foreground());
}

// Takes the press for itself, so that the card under the row does not take it as well; a release on the
// row's ground (not the trailing button's room, not the divider) taps it.
void ExerciseOptionFace::mousePressEvent(QMouseEvent *event) { event->setAccepted(event->button() == Qt::LeftButton); }

void ExerciseOptionFace::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && ground().contains(event->position()))
        emit clicked();
}

void ExerciseOptionFace::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    emit clicked();
}

void ExerciseOptionFace::describeForScreenReader()
{
    if (m_accessible)
        return;
    m_accessible = accessibleOf(this, qmlContext(this));
    if (!m_accessible)
        return;
    m_accessible->setProperty("role", QVariant::fromValue(QAccessible::Button));
    m_accessible->setProperty("focusable", true);
    m_accessible->setProperty("name", m_name);
    connect(m_accessible, SIGNAL(pressAction()), this, SIGNAL(clicked()));
}

} // namespace movara
