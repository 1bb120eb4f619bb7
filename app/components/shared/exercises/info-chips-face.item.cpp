#include "components/shared/exercises/info-chips-face.item.h"

#include "components/shared/lists/rounded-box-face.item.h"
#include "components/shared/theme.singleton.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

// As MyChipAccent and InfoChipItem draw an entry.
constexpr qreal kChipInsetX = 8;
constexpr qreal kChipInsetY = 4;
constexpr qreal kChipRadius = 20;
constexpr qreal kChipBorder = 1;
constexpr qreal kIconSize = 12;
constexpr qreal kIconGap = 4;
constexpr qreal kDotSize = 3;
constexpr qsizetype kMostChipTextSizes = 512;
// What a text's last glyph may paint past its advance.
constexpr qreal kOverhang = 4;

bool isChip(const InfoChip &chip) { return chip.kind == QLatin1String("chip"); }
bool isDot(const InfoChip &chip) { return chip.kind == QLatin1String("dot"); }

QFont iconFont()
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(int(kIconSize));
    return font;
}

/// The font an entry's text is drawn in.
QFont entryFont(const Theme &theme, const InfoChip &chip)
{
    if (isChip(chip)) {
        QFont font(theme.bodySmall().font.family());
        font.setPixelSize(chip.fontSize);
        return font;
    }
    const ThemeTextStyle style = chip.textStyle == QLatin1String("labelSmall") ? theme.labelSmall() : theme.bodySmall();
    if (chip.fontSize <= 0)
        return style.font;
    QFont font(style.font.family());
    font.setWeight(style.font.weight());
    font.setPixelSize(chip.fontSize);
    return font;
}

QColor chipFill(const Theme &theme, const InfoChip &chip)
{
    if (chip.fill == QLatin1String("primaryAccent"))
        return theme.primaryAccent();
    if (chip.fill == QLatin1String("success"))
        return theme.success();
    return theme.background05();
}

QColor entryColor(const Theme &theme, const InfoChip &chip)
{
    if (isChip(chip))
        return theme.textAlphaForBackground(chipFill(theme, chip));
    if (isDot(chip))
        return theme.textAlpha();
    return (chip.textStyle == QLatin1String("labelSmall") ? theme.labelSmall() : theme.bodySmall()).color;
}

/// A text line's height as a Text item takes it.
qreal lineHeight(const QFont &font) { return std::ceil(QFontMetricsF(font).height()); }

/// A text's width and line height in a font. Measuring lays the text out, and a list shows the same few
/// entries on every card: the measures are kept until the fonts change, bounded as the shared pictures are.
QSizeF chipTextSize(const QFont &font, const QString &text)
{
    using Key = std::pair<QFont, QString>;
    static QHash<Key, QSizeF> sizes;
    static const QMetaObject::Connection fontsChanged =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { sizes.clear(); });
    Q_UNUSED(fontsChanged);
    const Key key{font, text};
    if (const auto found = sizes.constFind(key); found != sizes.constEnd())
        return *found;
    const QSizeF size(QFontMetricsF(font).horizontalAdvance(text), lineHeight(font));
    if (sizes.size() >= kMostChipTextSizes)
        sizes.clear();
    sizes.insert(key, size);
    return size;
}

QSizeF entrySize(const Theme &theme, const InfoChip &chip)
{
    if (isDot(chip))
        return {kDotSize, qreal(theme.bodySmall().font.pixelSize() + 4)};
    const QFont font = entryFont(theme, chip);
    const QSizeF text = chipTextSize(font, chip.text);
    if (!isChip(chip))
        return text;
    const bool icon = !chip.icon.isEmpty();
    const qreal rowWidth = (icon ? kIconSize + kIconGap : 0) + text.width();
    const qreal rowHeight = std::max(icon ? kIconSize : 0, text.height());
    return {rowWidth + 2 * kChipInsetX, rowHeight + 2 * kChipInsetY};
}

/// Draws a line of text with its top left corner at the point.
void drawTextAt(QPainter &painter, const QFont &font, const QColor &color, const QString &text, const QPointF &topLeft)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
}

} // namespace

InfoChipsFace::InfoChipsFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void InfoChipsFace::setItems(const QVariantList &items)
{
    if (items == m_items)
        return;
    m_items = items;
    m_chips.clear();
    for (const QVariant &item : items)
        m_chips.push_back(item.value<InfoChip>());
    const bool tappable = std::any_of(m_chips.begin(), m_chips.end(), [](const InfoChip &chip) { return chip.tappable; });
    setAcceptedMouseButtons(tappable ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(tappable);
    remeasure();
    emit itemsChanged();
}

void InfoChipsFace::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    relayout();
    emit lookPropertyChanged();
}

void InfoChipsFace::setTheme(Theme *theme)
{
    if (theme == m_theme)
        return;
    disconnect(m_themeConnection);
    m_theme = theme;
    if (theme)
        m_themeConnection = connect(theme, &Theme::changed, this, [this] {
            remeasure();
            emit lookPropertyChanged();
        });
    remeasure();
    emit lookPropertyChanged();
}

QStringList InfoChipsFace::texts() const
{
    QStringList texts;
    for (const InfoChip &chip : m_chips) {
        if (!isDot(chip))
            texts.append(chip.text);
    }
    return texts;
}

void InfoChipsFace::remeasure()
{
    // The sizes hang on the entries and the theme alone: a new width only places them anew. A card sets its
    // entries, theme, spacing and width while it is made, and is measured and placed once when it is complete.
    if (!isComponentComplete())
        return;
    m_sizes.clear();
    if (m_theme) {
        for (const InfoChip &chip : m_chips)
            m_sizes.push_back(entrySize(*m_theme, chip));
    }
    relayout();
}

void InfoChipsFace::componentComplete()
{
    SharedPictureItem::componentComplete();
    remeasure();
}

void InfoChipsFace::relayout()
{
    if (!isComponentComplete())
        return;
    m_placed.clear();
    if (!m_theme) {
        setImplicitSize(0, 0);
        lookChanged();
        return;
    }
    // As a Flow places its children: a wrap only once a line holds something, lines a spacing apart.
    const bool wraps = widthValid();
    qreal x = 0;
    qreal y = 0;
    qreal lineMost = 0;
    qreal widest = 0;
    for (size_t i = 0; i < m_chips.size(); ++i) {
        const InfoChip &chip = m_chips[i];
        const QSizeF size = m_sizes[i];
        if (wraps && x != 0 && x + size.width() > width()) {
            x = 0;
            y += lineMost + m_spacing;
            lineMost = 0;
        }
        m_placed.push_back({chip, QRectF(QPointF(x, y), size)});
        widest = std::max(widest, x + size.width());
        x += size.width() + m_spacing;
        lineMost = std::max(lineMost, size.height());
    }
    setImplicitSize(widest, m_placed.empty() ? 0 : y + lineMost);
    lookChanged();
}

void InfoChipsFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

QString InfoChipsFace::lookKey() const
{
    if (!m_theme || m_placed.empty())
        return {};
    QString key;
    for (const Placed &entry : m_placed) {
        const InfoChip &chip = entry.chip;
        // In one pass: a chip's text is the coach's own and may hold a "%1", which a later pass would fill in,
        // giving two different chips one key and so one picture.
        key += QStringLiteral("%1|%2|%3|%4|%5|%6|%7,%8;")
                   .arg(chip.kind, chip.text, chip.icon, chip.fill, chip.textStyle, QString::number(chip.fontSize),
                        keyNumber(entry.rect.x()), keyNumber(entry.rect.y()));
    }
    // The colours and fonts come from the theme, which a switch to the dark look changes.
    return key + QStringLiteral("%1|%2").arg(m_theme->isDark()).arg(m_theme->displayName());
}

QSizeF InfoChipsFace::pictureSize() const
{
    return {std::min(width(), std::ceil(implicitWidth()) + kOverhang), height()};
}

void InfoChipsFace::paintLook(QPainter &painter, const QSizeF &) const
{
    const Theme &theme = *m_theme;
    for (const Placed &entry : m_placed) {
        const InfoChip &chip = entry.chip;
        const QColor color = entryColor(theme, chip);
        if (isDot(chip)) {
            const QPointF middle = entry.rect.center();
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(middle, kDotSize / 2, kDotSize / 2);
            continue;
        }
        const QFont font = entryFont(theme, chip);
        if (!isChip(chip)) {
            drawTextAt(painter, font, color, chip.text, entry.rect.topLeft());
            continue;
        }
        RoundedBoxFace::paintBox(painter, entry.rect, kChipRadius, chipFill(theme, chip), kChipBorder, theme.foreground());
        // The icon and the label side by side, each centred on the line's height.
        const qreal rowHeight = entry.rect.height() - 2 * kChipInsetY;
        QPointF at = entry.rect.topLeft() + QPointF(kChipInsetX, kChipInsetY);
        if (!chip.icon.isEmpty()) {
            const QFont symbols = iconFont();
            const QFontMetricsF metrics(symbols);
            const QPointF box = at + QPointF(0, (rowHeight - kIconSize) / 2);
            drawTextAt(painter, symbols, color, chip.icon,
                       box + QPointF((kIconSize - metrics.horizontalAdvance(chip.icon)) / 2, (kIconSize - metrics.height()) / 2));
            at.rx() += kIconSize + kIconGap;
        }
        drawTextAt(painter, font, color, chip.text, at + QPointF(0, (rowHeight - lineHeight(font)) / 2));
    }
}

int InfoChipsFace::tappableAt(const QPointF &point) const
{
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (m_placed[i].chip.tappable && m_placed[i].rect.contains(point))
            return int(i);
    }
    return -1;
}

void InfoChipsFace::mousePressEvent(QMouseEvent *event)
{
    m_pressed = tappableAt(event->position());
    if (m_pressed < 0)
        event->ignore();
}

void InfoChipsFace::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && tappableAt(event->position()) == pressed)
        emit chipTapped(pressed);
}

void InfoChipsFace::mouseUngrabEvent() { m_pressed = -1; }

void InfoChipsFace::hoverMoveEvent(QHoverEvent *event)
{
    if (tappableAt(event->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

} // namespace movara
