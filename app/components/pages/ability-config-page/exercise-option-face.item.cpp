#include "components/pages/ability-config-page/exercise-option-face.item.h"

#include "components/pages/ability-config-page/exercise-option-rows.layout.h"
#include "components/pages/ability-config-page/text-lines.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/symbol-face.item.h"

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
// The empty preview as a picture's box draws it: the card's fill in the frame's corner radius, and the
// error symbol of the symbol font in the faint text colour at the large icon size, centred.
constexpr qreal kPreviewRadius = 20;
const QString kEmptySymbol = QStringLiteral("error");
const QString kSymbolFamily = QStringLiteral("Material Icons");
/// Wider than any name: a row that has no width yet lays its name on one line, as a text item without one.
constexpr qreal kUnbounded = 100000;

} // namespace

ExerciseOptionFace::ExerciseOptionFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void ExerciseOptionFace::setSelection(ProgramAbilityExerciseSelectionViewModel *selection)
{
    if (!followSelection(m_selection, selection, this, &ExerciseOptionFace::readRow))
        return;
    readRow();
    emit selectionChanged();
}

void ExerciseOptionFace::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    readRow();
    emit rowChanged();
}

void ExerciseOptionFace::readRow()
{
    // Read once the face has both its selection and its row.
    if (!m_selection || !isComponentComplete())
        return;
    static const SelectionOptionsListModel::Row kGoing;
    const auto &rows = m_selection->optionRows();
    const auto &row = m_row >= 0 && m_row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(m_row)] : kGoing;
    // Each setter does nothing for a value that stays: a face handed a selection of the same options is
    // neither laid out nor painted again.
    setName(row.name);
    setChips(row.chips);
    setSelected(row.selected);
    setImage(row.image);
    if (row.removable != m_removable) {
        m_removable = row.removable;
        emit removableChanged();
    }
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

void ExerciseOptionFace::setImage(const QString &image) { setLookAndTell(m_image, image, &ExerciseOptionFace::imageChanged); }

void ExerciseOptionFace::setFramesPicture(bool frames)
{
    if (frames == m_framesPicture)
        return;
    m_framesPicture = frames;
    lookChanged();
}

void ExerciseOptionFace::setTrailing(qreal trailing)
{
    if (trailing == m_trailing)
        return;
    m_trailing = trailing;
    layOut();
    emit trailingChanged();
}

void ExerciseOptionFace::setMadeWhenShown(bool madeWhenShown)
{
    // Read once, as the face is made: a face made stays made.
    if (madeWhenShown == m_builtWhenShown || isComponentComplete())
        return;
    m_builtWhenShown = madeWhenShown;
    emit madeWhenShownChanged();
}

void ExerciseOptionFace::setStandsIn(bool standsIn)
{
    if (standsIn == m_standsIn)
        return;
    m_standsIn = standsIn;
    if (m_gate)
        m_gate->setStandsIn(standsIn);
    emit standsInChanged();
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
    readRow();
    if (!m_builtWhenShown) {
        build();
        return;
    }
    setImplicitHeight(kPreviewSize + 2 * kEdge + kDivider);
    // Placed in the face only now, so that it learns of the window as it comes (or has come).
    m_gate = new FirstShownGate;
    m_gate->setStandsIn(m_standsIn);
    m_gate->setSize(size());
    m_gate->setParent(this);
    m_gate->setParentItem(this);
    connect(m_gate, &FirstShownGate::openChanged, this, &ExerciseOptionFace::build);
}

void ExerciseOptionFace::build()
{
    if (m_built)
        return;
    m_built = true;
    if (m_gate)
        m_gate->deleteLater();
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    measure();
    if (watchScreenReader<&ExerciseOptionFace::describeForScreenReader>(this))
        describeForScreenReader();
    emit builtChanged();
}

void ExerciseOptionFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (m_gate)
        m_gate->setSize(newGeometry.size());
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

QRectF ExerciseOptionFace::previewBox() const
{
    return {kEdge, std::round((m_rowHeight - kPreviewSize) / 2), kPreviewSize, kPreviewSize};
}

qreal ExerciseOptionFace::rowWidth() const { return std::max<qreal>(0, width() - m_trailing); }

void ExerciseOptionFace::measure()
{
    // The first measure waits for every property the item was made with, and for the face to be made.
    if (!m_built)
        return;
    const OptionRowLook look = optionRowLook(m_theme);
    m_nameFont = look.nameFont;
    m_nameColor = m_theme ? m_theme->titleMedium().color : QColor();
    m_chipFlow.measure(m_chips, m_theme, look.chipFont);
    layOut();
}

void ExerciseOptionFace::layOut()
{
    if (!m_built)
        return;
    const qreal textWidth = std::max<qreal>(0, rowWidth() - kTextsLeft);
    const qreal lineWidth = textWidth > 0 ? textWidth : kUnbounded;
    textLines::Shaped name = textLines::shapedBlock(m_name, m_nameFont, lineWidth);
    m_nameRuns = std::move(name.runs);
    qreal nameHeight = name.size.height();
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
    if (!m_theme || !m_built)
        return {};
    return m_name + QLatin1Char('|') + textLines::fontKey(m_nameFont) + m_nameColor.name(QColor::HexArgb) + QLatin1Char('|')
           + m_chipFlow.lookKey(&SharedPictureItem::keyNumber) + QLatin1Char('|') + (m_selected ? QLatin1Char('s') : QLatin1Char('u'))
           + m_theme->primaryAccentLight().name(QColor::HexArgb) + m_theme->foreground().name(QColor::HexArgb)
           + QLatin1Char(' ') + keyNumber(m_trailing) + QLatin1Char(' ') + keyNumber(m_textsAt.y())
           + (m_image.isEmpty() ? QLatin1Char('e') + m_theme->background10().name(QColor::HexArgb) + m_theme->textAlpha().name(QColor::HexArgb)
                                      + keyNumber(m_theme->sizes().iconLarge) + keyNumber(previewBox().y())
              : m_framesPicture ? QLatin1Char('f') + m_theme->background10().name(QColor::HexArgb) + keyNumber(previewBox().y())
                                : QString());
}

void ExerciseOptionFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    painter.setPen(Qt::NoPen);
    if (m_selected) {
        const qreal radius = m_theme->cornerRadius();
        painter.setBrush(m_theme->primaryAccentLight());
        painter.drawRoundedRect(ground(), radius, radius);
    }
    if (m_image.isEmpty() || m_framesPicture)
        paintPreviewFrame(painter, m_image.isEmpty());
    painter.setPen(m_nameColor);
    for (const QGlyphRun &run : m_nameRuns)
        painter.drawGlyphRun(m_textsAt, run);
    m_chipFlow.paint(painter, {m_textsAt.x(), m_chipsTop});
    painter.fillRect(QRectF(0, size.height() - kDivider, size.width(), kDivider), m_theme->foreground());
}

void ExerciseOptionFace::paintPreviewFrame(QPainter &painter, bool withSymbol) const
{
    const QRectF box = previewBox();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme->background10());
    painter.drawRoundedRect(box, kPreviewRadius, kPreviewRadius);
    if (!withSymbol) {
        painter.restore();
        return;
    }
    const qreal side = m_theme->sizes().iconLarge;
    QFont font(kSymbolFamily);
    font.setPixelSize(int(side));
    painter.translate(box.x() + std::round((box.width() - side) / 2), box.y() + std::round((box.height() - side) / 2));
    SymbolFace::paintSymbol(painter, {side, side}, kEmptySymbol, font, m_theme->textAlpha());
    painter.restore();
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
    if (event->key() != Qt::Key_Space || !m_built) {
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
