#include "host/services/media-processing/video-render.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace movara::host {

namespace {

QImage colourFiltered(QImage image, const std::vector<ColourMatrix> &matrices)
{
    if (matrices.empty())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            float in[4] = {float(qRed(line[x])), float(qGreen(line[x])), float(qBlue(line[x])), float(qAlpha(line[x]))};
            for (const ColourMatrix &m : matrices) {
                float out[4];
                for (int row = 0; row < 4; ++row) {
                    const float *r = &m[size_t(row) * 5];
                    out[row] = std::clamp(r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4], 0.f, 255.f);
                }
                std::copy(std::begin(out), std::end(out), std::begin(in));
            }
            line[x] = qRgba(int(std::lround(in[0])), int(std::lround(in[1])), int(std::lround(in[2])),
                            int(std::lround(in[3])));
        }
    }
    return image;
}

/// A soft blur by scaling down and back up smoothly: the amount is the reduction factor less one.
QImage blurred(const QImage &image, double amount)
{
    if (amount <= 0)
        return image;
    const double factor = 1.0 + amount;
    const QSize small(std::max(1, int(image.width() / factor)), std::max(1, int(image.height() / factor)));
    return image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize evenSize(QSize size)
{
    return {std::max(2, size.width() & ~1), std::max(2, size.height() & ~1)};
}

} // namespace

QSize renderedSize(QSize upright, const std::optional<VideoTransform> &transform)
{
    QSize size = upright;
    if (transform) {
        if (!transform->crop.isEmpty())
            size = transform->crop.intersected(QRect(QPoint(0, 0), upright)).size();
        if (transform->quarterTurns % 2 != 0)
            size.transpose();
    }
    return evenSize(size);
}

QImage renderedFrame(const QImage &stored, int rotation, const RenderRequest &request)
{
    QImage frame = rotation % 360 == 0 ? stored : stored.transformed(QTransform().rotate(rotation));
    if (const auto &transform = request.transform) {
        if (!transform->crop.isEmpty())
            frame = frame.copy(transform->crop.intersected(frame.rect()));
        if (const int turns = ((transform->quarterTurns % 4) + 4) % 4; turns != 0)
            frame = frame.transformed(QTransform().rotate(90.0 * turns));
        if (transform->flipHorizontal || transform->flipVertical)
            frame = frame.mirrored(transform->flipHorizontal, transform->flipVertical);
    }
    frame = blurred(colourFiltered(std::move(frame), request.colourMatrices), request.blur);
    if (!request.overlay.isNull()) {
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame.rect(), request.overlay);
    }
    const QSize even = evenSize(frame.size());
    return frame.size() == even ? frame : frame.copy(QRect(QPoint(0, 0), even));
}

} // namespace movara::host
