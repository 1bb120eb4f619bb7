#include "components/pages/coach-dashboard/coaching-tab-strip.item.h"

#include "components/shared/layout/text-line-layout.h"
#include "components/shared/lists/item-accessibility.h"

#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QTextLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara::coaching {

namespace {

/// As a tab button pads its text, on every side.
constexpr qreal kPadding = 12;
/// The room between two tabs, as the toolkit's tab bar leaves it.
constexpr qreal kSpacing = 1;
constexpr qreal kUnderlineHeight = 2;
/// As long as the toolkit's tab bar takes to move its highlight to another tab.
constexpr int kSlideMs = 250;
/// The room a text picture leaves around the text's line for glyphs that reach past it.
constexpr int kPictureMargin = 2;
/// A handful of texts in a few places each; the bound only keeps an unusual run of widths from growing them
/// without end.
constexpr qsizetype kMostKept = 64;

QString fontKey(const QFont &font)
{
    return font.key() + QLatin1Char('|') + QString::number(int(font.capitalization()));
}

/// The sizes of the texts measured so far, by text and font: every opening of a page measures the same.
QSizeF measuredText(const QString &text, const QFont &font)
{
    static QHash<QString, QSizeF> sizes;
    const QString key = text + QLatin1Char('\n') + fontKey(font);
    if (const auto found = sizes.constFind(key); found != sizes.constEnd())
        return *found;
    QTextLayout layout;
    const QSizeF size = layOutTextLine(layout, text, font);
    if (sizes.size() >= kMostKept)
        sizes.clear();
    sizes.insert(key, size);
    return size;
}

/// A text painted over the background as a text item at `at` would draw it there: the picture starts on the
/// whole pixel before `at`, a margin further out, and the text keeps the fraction of a pixel it stands at, so
/// that its glyphs fall on the same pixels. Kept for every row that draws the same.
QImage textPicture(const QString &text, const QFont &font, const QColor &color, const QColor &background, QPointF at,
                   const QSizeF &size, qreal ratio)
{
    static QHash<QString, QImage> pictures;
    const QPointF offset(at.x() - std::floor(at.x()), at.y() - std::floor(at.y()));
    const QString key = text + QLatin1Char('\n') + fontKey(font) + QLatin1Char('|') + color.name(QColor::HexArgb)
                        + background.name(QColor::HexArgb) + QLatin1Char('|') + QString::number(offset.x()) + QLatin1Char(',')
                        + QString::number(offset.y()) + QLatin1Char('@') + QString::number(ratio);
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    const QSizeF pictureSize(std::ceil(offset.x() + size.width()) + 2 * kPictureMargin,
                             std::ceil(offset.y() + size.height()) + 2 * kPictureMargin);
    QImage picture(int(std::ceil(pictureSize.width() * ratio)), int(std::ceil(pictureSize.height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    {
        QTextLayout layout;
        layOutTextLine(layout, text, font);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(color);
        layout.draw(&painter, offset + QPointF(kPictureMargin, kPictureMargin));
    }
    if (pictures.size() >= kMostKept)
        pictures.clear();
    pictures.insert(key, picture);
    return picture;
}

} // namespace

CoachingTabStrip::CoachingTabStrip(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    m_screenReaderActive = watchScreenReader<&CoachingTabStrip::screenReaderStarted>(this);
}

CoachingTabStrip::~CoachingTabStrip() = default;

void CoachingTabStrip::screenReaderStarted()
{
    m_screenReaderActive = true;
    emit screenReaderActiveChanged();
}

void CoachingTabStrip::setTabs(const QStringList &tabs)
{
    if (tabs == m_tabs)
        return;
    m_tabs = tabs;
    remeasure();
    emit tabsChanged();
    emit layoutChanged();
}

void CoachingTabStrip::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    // The underline slides only from a tab it was drawn under.
    const bool slide = m_currentIndex >= 0 && width() > 0;
    m_currentIndex = index;
    placeUnderline(slide);
    emit currentIndexChanged();
}

void CoachingTabStrip::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    remeasure();
    emit looksChanged();
}

void CoachingTabStrip::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
    emit looksChanged();
}

void CoachingTabStrip::setAccentColor(const QColor &color)
{
    if (color == m_accentColor)
        return;
    m_accentColor = color;
    update();
    emit looksChanged();
}

int CoachingTabStrip::engagedIndex() const
{
    if (m_pressed >= 0)
        return m_pressed;
    if (m_visualFocus && m_focused >= 0)
        return m_focused;
    return m_hovered;
}

void CoachingTabStrip::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
    emit looksChanged();
}

void CoachingTabStrip::remeasure()
{
    m_isMeasured = false;
    polish();
}

void CoachingTabStrip::updatePolish()
{
    if (!m_isMeasured)
        measureTabs();
}

void CoachingTabStrip::measureTabs()
{
    m_textSizes.clear();
    m_textSizes.reserve(static_cast<size_t>(m_tabs.size()));
    for (const QString &text : std::as_const(m_tabs))
        m_textSizes.push_back(measuredText(text, m_font));
    m_isMeasured = true;
    update();
}

QPointF CoachingTabStrip::textAt(int index) const
{
    const QSizeF text = m_textSizes[static_cast<size_t>(index)];
    return {tabBox(index).x() + kPadding + (tabWidth() - 2 * kPadding) / 2 - text.width() / 2,
            kPadding + (height() - 2 * kPadding) / 2 - text.height() / 2};
}

qreal CoachingTabStrip::tabWidth() const
{
    // The toolkit's tab bar shares its width out evenly, spacing and all, fractions of pixels included.
    const qreal count = static_cast<qreal>(std::max<qsizetype>(1, m_tabs.size()));
    return std::max<qreal>(0, (width() - kSpacing * (count - 1)) / count);
}

QRectF CoachingTabStrip::tabBox(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        return {};
    return {index * (tabWidth() + kSpacing), 0, tabWidth(), height()};
}

int CoachingTabStrip::tabAt(QPointF point) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (tabBox(i).contains(point))
            return i;
    return -1;
}

QVariantList CoachingTabStrip::placedTabs() const
{
    QVariantList placed;
    placed.reserve(m_tabs.size());
    for (int i = 0; i < m_tabs.size(); ++i)
        placed << QVariantMap{{QStringLiteral("text"), m_tabs[i]}, {QStringLiteral("box"), tabBox(i)}};
    return placed;
}

void CoachingTabStrip::choose(int index)
{
    if (index >= 0 && index < m_tabs.size())
        setCurrentIndex(index);
}

void CoachingTabStrip::placeUnderline(bool slide)
{
    const qreal to = tabBox(m_currentIndex).x();
    if (!slide) {
        if (m_slide)
            m_slide->stop();
        m_underlineX = to;
        update();
        return;
    }
    if (!m_slide) {
        m_slide = new QVariantAnimation(this);
        m_slide->setDuration(kSlideMs);
        m_slide->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &x) {
            m_underlineX = x.toReal();
            update();
        });
    }
    m_slide->stop();
    m_slide->setStartValue(m_underlineX);
    m_slide->setEndValue(to);
    m_slide->start();
}

void CoachingTabStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    placeUnderline(false);
    emit layoutChanged();
}

QSGNode *CoachingTabStrip::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (!window() || !m_isMeasured || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new QSGNode;
    // Made again for every change: the row changes only when it is made, resized or chosen on.
    while (QSGNode *child = node->firstChild()) {
        node->removeChildNode(child);
        delete child;
    }
    // The row's own ground, as the tab bar draws its background under its tabs.
    QSGRectangleNode *ground = window()->createRectangleNode();
    ground->setRect(boundingRect());
    ground->setColor(m_backgroundColor);
    node->appendChildNode(ground);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QPointF at = textAt(i);
        // A pressed tab's text is in the accent colour already, as a tab button's is while down.
        const bool accented = i == m_currentIndex || i == m_pressed;
        const QImage picture = textPicture(m_tabs[i], m_font, accented ? m_accentColor : m_textColor,
                                           m_backgroundColor, at, m_textSizes[static_cast<size_t>(i)], ratio);
        QSGImageNode *text = window()->createImageNode();
        text->setOwnsTexture(true);
        text->setTexture(window()->createTextureFromImage(picture));
        // Pixel for pixel, on the whole pixel the text's fraction was painted from.
        text->setFiltering(QSGTexture::Nearest);
        text->setRect(QRectF(std::floor(at.x()) - kPictureMargin, std::floor(at.y()) - kPictureMargin,
                             picture.width() / ratio, picture.height() / ratio));
        node->appendChildNode(text);
    }
    if (m_currentIndex >= 0 && m_currentIndex < m_tabs.size()) {
        QSGRectangleNode *underline = window()->createRectangleNode();
        // On the whole pixels a rectangle item of the tab's width at the tab's place fills.
        const QRectF at(m_underlineX, height() - kUnderlineHeight, std::round(tabWidth()), kUnderlineHeight);
        underline->setRect(QRectF(at.toRect()));
        underline->setColor(m_accentColor);
        node->appendChildNode(underline);
    }
    return node;
}

void CoachingTabStrip::engage(int pressed, int hovered, int focused, bool visualFocus)
{
    const int was = engagedIndex();
    const int wasPressed = m_pressed;
    m_pressed = pressed;
    m_hovered = hovered;
    m_focused = focused;
    m_visualFocus = visualFocus;
    if (m_pressed != wasPressed)
        update();
    if (engagedIndex() != was || isPressed() != (wasPressed >= 0))
        emit engagementChanged();
}

void CoachingTabStrip::mousePressEvent(QMouseEvent *event)
{
    const int pressed = tabAt(event->position());
    if (pressed < 0) {
        event->ignore();
        return;
    }
    engage(pressed, m_hovered, m_focused, m_visualFocus);
}

void CoachingTabStrip::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    engage(-1, m_hovered, m_focused, m_visualFocus);
    if (pressed >= 0 && tabAt(event->position()) == pressed)
        choose(pressed);
}

void CoachingTabStrip::mouseUngrabEvent()
{
    // A flick over the row takes the press away: no tab is chosen.
    engage(-1, m_hovered, m_focused, m_visualFocus);
}

void CoachingTabStrip::hoverEnterEvent(QHoverEvent *event)
{
    engage(m_pressed, tabAt(event->position()), m_focused, m_visualFocus);
}

void CoachingTabStrip::hoverMoveEvent(QHoverEvent *event)
{
    engage(m_pressed, tabAt(event->position()), m_focused, m_visualFocus);
}

void CoachingTabStrip::hoverLeaveEvent(QHoverEvent *)
{
    engage(m_pressed, -1, m_focused, m_visualFocus);
}

void CoachingTabStrip::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    // The focus is shown when the keyboard brought it, as a control shows its visual focus.
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    engage(m_pressed, m_hovered, std::max(0, m_currentIndex), byKeyboard);
}

void CoachingTabStrip::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    engage(m_pressed, m_hovered, m_focused, false);
}

void CoachingTabStrip::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(m_tabs.size());
    int focused = m_focused;
    switch (event->key()) {
    case Qt::Key_Left:
        focused = std::max(0, m_focused - 1);
        break;
    case Qt::Key_Right:
        focused = std::min(count - 1, m_focused + 1);
        break;
    case Qt::Key_Home:
        focused = 0;
        break;
    case Qt::Key_End:
        focused = count - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        choose(m_focused);
        return;
    default:
        event->ignore();
        return;
    }
    engage(m_pressed, m_hovered, focused, true);
}

} // namespace movara::coaching
