#include "components/shared/cards/box-shadow.item.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace movara {

namespace {

/// One pass of the blur along rows (`step` 1) or columns (`step` the row length) of `count` lines of
/// `length` values: each value the weighted sum of `weights.size()` taps `spread` values apart around it,
/// read between two values as a texture's linear filter reads it, nothing beyond the ends.
std::vector<float> blurPass(const std::vector<float> &values, int length, int count, int step, int lineStep,
                            const std::vector<float> &weights, float spread)
{
    std::vector<float> blurred(values.size(), 0.0f);
    const int reach = int(weights.size() / 2);
    for (int line = 0; line < count; ++line) {
        const auto at = [&](int i) { return i < 0 || i >= length ? 0.0f : values[line * lineStep + i * step]; };
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            for (int tap = -reach; tap <= reach; ++tap) {
                const float position = float(i) + float(tap) * spread;
                const float below = std::floor(position);
                const float part = position - below;
                const int first = int(below);
                sum += weights[tap + reach] * (at(first) * (1 - part) + at(first + 1) * part);
            }
            blurred[line * lineStep + i * step] = sum;
        }
    }
    return blurred;
}

} // namespace

QImage boxShadowPicture(const QSizeF &box, qreal radius, qreal blur, int samples, const QColor &color, qreal ratio)
{
    if (box.width() <= 0 || box.height() <= 0 || ratio <= 0)
        return {};
    const int width = int(std::ceil((box.width() + 2 * blur) * ratio));
    const int height = int(std::ceil((box.height() + 2 * blur) * ratio));
    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // As a rectangle draws its corners: never rounder than half its shorter side.
        const qreal corner = std::min({radius, box.width() / 2, box.height() / 2}) * ratio;
        QPainterPath path;
        path.addRoundedRect(QRectF(blur * ratio, blur * ratio, box.width() * ratio, box.height() * ratio), corner, corner);
        painter.fillPath(path, Qt::black);
    }
    std::vector<float> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y) * width + x] = float(line[x]) / 255.0f;
    }
    // The effect's kernel: `samples` taps on the pixel grid scaled by the ratio, spread evenly over the
    // blur's reach and weighted by a gaussian over the tap's index.
    const int reach = std::max(0, int(samples * ratio) / 2);
    const float spread = reach > 0 ? float(blur * ratio / reach) : 0.0f;
    if (reach > 0 && spread > 0) {
        const double deviation = std::max(0.00001, (blur * ratio + 1.0) / 3.3333);
        std::vector<float> weights;
        double total = 0;
        for (int tap = -reach; tap <= reach; ++tap)
            total += std::exp(-double(tap * tap) / (2 * deviation * deviation));
        for (int tap = -reach; tap <= reach; ++tap)
            weights.push_back(float(std::exp(-double(tap * tap) / (2 * deviation * deviation)) / total));
        alpha = blurPass(alpha, width, height, 1, width, weights, spread);
        // The first pass is kept in eight bits between the two, as the effect's intermediate layer is.
        for (float &value : alpha)
            value = std::round(value * 255.0f) / 255.0f;
        alpha = blurPass(alpha, height, width, width, 1, weights, spread);
    }
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    const float opacity = float(color.alphaF());
    const float red = float(color.redF()) * opacity, green = float(color.greenF()) * opacity,
                blue = float(color.blueF()) * opacity;
    // A shadow without spread maps its blurred coverage through this threshold, as the effect does.
    constexpr float kThickness = 0.98f;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float shade = std::clamp(alpha[std::size_t(y) * width + x] / kThickness, 0.0f, 1.0f);
            const auto level = [shade](float part) { return int(std::lround(part * shade * 255.0f)); };
            line[x] = qRgba(level(red), level(green), level(blue), level(opacity));
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

BoxShadow::BoxShadow(QQuickItem *parent) : SharedPictureItem(parent) {}

QString BoxShadow::lookKey() const
{
    if (m_color.alpha() == 0)
        return {};
    return QString::number(m_color.rgba(), 36) + QLatin1Char('|') + keyNumber(m_radius) + QLatin1Char('|')
           + keyNumber(m_blur) + QLatin1Char('|') + QString::number(m_samples);
}

void BoxShadow::paintLook(QPainter &painter, const QSizeF &size) const
{
    const QSizeF box(size.width() - 2 * m_blur, size.height() - 2 * m_blur);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QImage shadow = boxShadowPicture(box, m_radius, m_blur, m_samples, m_color, painter.device()->devicePixelRatioF());
    // The shared picture may be a pixel larger where the ratio leaves a fraction; the shadow keeps to its top left.
    painter.drawImage(QPointF(0, 0), shadow);
}

} // namespace movara
