#include "host/services/backend/mistake-annotation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace movara::host {

QImage mistakeAnnotationImage(const QImage &frame, const std::vector<AnnotatedMistake> &mistakes)
{
    const int width = std::max(frame.width(), 320);
    const int margin = width / 40 + 4;
    QFont titleFont;
    titleFont.setPixelSize(std::max(12, width / 30));
    titleFont.setBold(true);
    QFont bodyFont = titleFont;
    bodyFont.setBold(false);
    const QFontMetrics titleMetrics(titleFont), bodyMetrics(bodyFont);
    const int textWidth = width - 2 * margin;
    const auto heightOf = [textWidth](const QFontMetrics &metrics, const QString &text) {
        return text.isEmpty() ? 0 : metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text).height();
    };
    int band = margin;
    for (const AnnotatedMistake &mistake : mistakes)
        band += heightOf(titleMetrics, mistake.title) + heightOf(bodyMetrics, mistake.solution) + margin;

    const int frameHeight = frame.isNull() ? 0 : frame.height() * width / std::max(frame.width(), 1);
    QImage image(width, frameHeight + band, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!frame.isNull())
        painter.drawImage(QRect(0, 0, width, frameHeight), frame);
    painter.fillRect(QRect(0, frameHeight, width, band), QColor(20, 20, 28));
    int y = frameHeight + margin;
    for (const AnnotatedMistake &mistake : mistakes) {
        painter.setFont(titleFont);
        painter.setPen(QColor(255, 196, 0));
        const int titleHeight = heightOf(titleMetrics, mistake.title);
        painter.drawText(QRect(margin, y, textWidth, titleHeight), Qt::TextWordWrap, mistake.title);
        y += titleHeight;
        painter.setFont(bodyFont);
        painter.setPen(Qt::white);
        const int bodyHeight = heightOf(bodyMetrics, mistake.solution);
        painter.drawText(QRect(margin, y, textWidth, bodyHeight), Qt::TextWordWrap, mistake.solution);
        y += bodyHeight + margin;
    }
    return image;
}

} // namespace movara::host
