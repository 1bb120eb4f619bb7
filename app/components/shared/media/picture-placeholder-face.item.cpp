#include "components/shared/media/picture-placeholder-face.item.h"

#include "components/shared/lists/rounded-box-face.item.h"
#include "components/shared/media/media-rules.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlFile>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The caption's line height, as a multiple of the font's.
constexpr qreal kCaptionLineHeight = 1.3;
constexpr qreal kCaptionMargin = 8;
constexpr QColor kShade{0, 0, 0, 77};
constexpr auto kTell = &PicturePlaceholderFace::lookPropertyChanged;

} // namespace

PicturePlaceholderFace::PicturePlaceholderFace(QQuickItem *parent) : SharedPictureItem(parent) {}

void PicturePlaceholderFace::setColor(const QColor &color) { setLookAndTell(m_color, color, kTell); }
void PicturePlaceholderFace::setRadius(qreal radius) { setLookAndTell(m_radius, radius, kTell); }
void PicturePlaceholderFace::setRoundClip(bool round) { setLookAndTell(m_roundClip, round, kTell); }
void PicturePlaceholderFace::setPlaceholder(const QUrl &url) { setLookAndTell(m_placeholder, url, kTell); }
void PicturePlaceholderFace::setText(const QString &text) { setLookAndTell(m_text, text, kTell); }
void PicturePlaceholderFace::setFont(const QFont &font) { setLookAndTell(m_font, font, kTell); }
void PicturePlaceholderFace::setTextColor(const QColor &color) { setLookAndTell(m_textColor, color, kTell); }

QString PicturePlaceholderFace::lookKey() const
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m_color.name(QColor::HexArgb))
        .arg(m_radius)
        .arg(m_roundClip)
        .arg(m_placeholder.toString(), m_text, m_font.toString(), m_textColor.name(QColor::HexArgb));
}

void PicturePlaceholderFace::paintLook(QPainter &painter, const QSizeF &size) const
{
    const QRectF box(QPointF(0, 0), size);
    RoundedBoxFace::paintBox(painter, box, m_radius, m_color, 0, Qt::transparent);
    painter.save();
    if (m_roundClip) {
        QPainterPath corners;
        const qreal radius = std::clamp(m_radius, 0.0, std::min(size.width(), size.height()) / 2);
        corners.addRoundedRect(box, radius, radius);
        painter.setClipPath(corners);
    }
    const QString file = QQmlFile::urlToLocalFileOrQrc(m_placeholder);
    if (!file.isEmpty()) {
        // Cropped to fill, centred, as an image filling its place by cropping shows it.
        const QImage picture(file);
        if (!picture.isNull()) {
            const QSizeF filled = QSizeF(picture.size()).scaled(size, Qt::KeepAspectRatioByExpanding);
            const QRectF target(QPointF((size.width() - filled.width()) / 2, (size.height() - filled.height()) / 2), filled);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, picture);
        }
    }
    painter.fillRect(box, kShade);
    painter.restore();
    paintCaption(painter, size);
}

void PicturePlaceholderFace::paintCaption(QPainter &painter, const QSizeF &size) const
{
    if (m_text.isEmpty())
        return;
    // Laid out as a wrapping, centred text whose lines stand a line height apart, then scaled about the
    // card's middle; a card too small for it shows the picture alone.
    const qreal scale = media::noSourceTextScale(size.width());
    const qreal width = std::max(0.0, size.width() - kCaptionMargin) / scale;
    QTextLayout layout(m_text, m_font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A Text item counts its lines whole pixels high.
        line.setPosition(QPointF(0, height));
        height += std::ceil(line.height()) * kCaptionLineHeight;
    }
    layout.endLayout();
    if (height * scale > size.height())
        return;
    painter.save();
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, scale);
    painter.setPen(m_textColor);
    layout.draw(&painter, QPointF(-width / 2, -height / 2));
    painter.restore();
}

} // namespace movara
