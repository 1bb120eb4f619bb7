#include "components/shared/lists/symbol-face.item.h"

#include <QPainter>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <optional>

namespace movara {

SymbolFace::SymbolFace(QQuickItem *parent) : SharedPictureItem(parent)
{
    // Every property of the look is set through setLookValue().
    keepPictureUntilLookChanges();
}

SymbolFace *SymbolFace::makeSymbol(QQuickItem *parent, const QString &name, const QString &symbol, qreal side)
{
    auto *face = new SymbolFace(parent);
    face->setObjectName(name);
    face->setSize({side, side});
    face->setText(symbol);
    // The face's own font with the family and size set, as QML sets them in a font group.
    QFont font = face->font();
    font.setFamily(QStringLiteral("Material Icons"));
    font.setPixelSize(int(side));
    face->setFont(font);
    return face;
}

void SymbolFace::setText(const QString &text)
{
    if (setLookValue(m_text, text))
        emit lookPropertyChanged();
}

void SymbolFace::setFont(const QFont &font)
{
    if (setLookValue(m_font, font))
        emit lookPropertyChanged();
}

void SymbolFace::setColor(const QColor &color)
{
    if (setLookValue(m_color, color))
        emit lookPropertyChanged();
}

void SymbolFace::setHalo(bool halo)
{
    if (setLookValue(m_halo, halo))
        emit lookPropertyChanged();
}

void SymbolFace::setHaloColor(const QColor &color)
{
    if (setLookValue(m_haloColor, color))
        emit lookPropertyChanged();
}

void SymbolFace::setHaloSize(qreal size)
{
    if (setLookValue(m_haloSize, size))
        emit lookPropertyChanged();
}


namespace {

/// The font as a look key writes it. The symbols of a view are in a few fonts (a header's help and arrow
/// differ in size), and writing a font out costs more than the rest of the key: the last few written are
/// kept, for each thread that paints. They are never freed, so that no font outlives the application's font
/// cache at exit.
const QString &symbolFontKey(const QFont &font)
{
    struct Written {
        QFont font;
        QString key;
    };
    constexpr std::size_t kKeptFonts = 4;
    thread_local auto *kept = new std::array<std::optional<Written>, kKeptFonts>;
    thread_local std::size_t next = 0;
    for (const std::optional<Written> &written : *kept)
        if (written && written->font == font)
            return written->key;
    std::optional<Written> &slot = (*kept)[next];
    next = (next + 1) % kKeptFonts;
    slot = Written{font, font.toString()};
    return slot->key;
}

} // namespace

QString SymbolFace::lookKey() const
{
    if (m_text.isEmpty() && !m_halo)
        return {};
    const QString halo = m_halo ? QStringLiteral("%1 %2").arg(m_haloColor.name(QColor::HexArgb)).arg(m_haloSize) : QString();
    return QStringLiteral("%1|%2|%3|%4").arg(m_text, symbolFontKey(m_font), m_color.name(QColor::HexArgb), halo);
}

void SymbolFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    if (m_halo)
        paintHalo(painter, size, m_haloSize, m_haloColor);
    paintSymbol(painter, size, m_text, m_font, m_color);
}

void SymbolFace::paintSymbol(QPainter &painter, const QSizeF &size, const QString &text, const QFont &font, const QColor &color)
{
    // Laid out and placed as a text item of its own size centred by anchors is, on whole pixels: a glyph
    // that the font lacks comes from a fallback font whose line is taller than the font's own.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(size.width() * 4 + 1000);
    layout.endLayout();
    const qreal left = std::floor((size.width() - std::ceil(line.naturalTextWidth())) / 2);
    const qreal top = std::floor((size.height() - std::ceil(line.height())) / 2);
    painter.setPen(color);
    layout.draw(&painter, QPointF(left, top));
}

} // namespace movara
