#include "components/shared/interactive-anatomy-view/anatomy-frame.h"

#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"
#include "utils/app-themes.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace movara::anatomy {

namespace {

constexpr QRgb kRegionNeutralGrey = 0xFF676D71;
constexpr QRgb kFigureSilhouette = 0xFF3B3B3B;
constexpr QRgb kRegionLabelColour = 0xC8FFFFFF;
constexpr double kRegionSelectedStrokeWidth = 5;

bool regionVolumeCounts(const std::optional<double> &volume)
{
    // NaN compares false, so a value that is no number never counts.
    return volume && *volume > 0;
}

QPen regionSelectedStroke()
{
    QPen pen(Qt::white, kRegionSelectedStrokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

/// The path's closed subpaths as polygons. A wide pen offsets every curve of what it strokes, which costs
/// more than the rest of the frame together; offsetting straight segments of the curves as the fill
/// flattens them draws the same outline.
QPainterPath flattenedEdge(const QPainterPath &path)
{
    QPainterPath edge;
    edge.setFillRule(path.fillRule());
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        edge.addPolygon(polygon);
        edge.closeSubpath();
    }
    return edge;
}

} // namespace

RegionTint regionTint(const RegionVolumes &volumes)
{
    if (regionVolumeCounts(volumes.primary))
        return RegionTint::primary;
    if (regionVolumeCounts(volumes.primaryStretched))
        return RegionTint::primaryStretched;
    if (regionVolumeCounts(volumes.secondary))
        return RegionTint::secondary;
    if (regionVolumeCounts(volumes.secondaryStretched))
        return RegionTint::secondaryStretched;
    return RegionTint::none;
}

std::optional<QString> regionLabel(const RegionVolumes &volumes)
{
    const auto counted = [](const std::optional<double> &volume) {
        return volume && !std::isnan(*volume) ? *volume : 0.0;
    };
    const double trained = counted(volumes.primary) + counted(volumes.secondary) / 2;
    const double stretched = counted(volumes.primaryStretched) + counted(volumes.secondaryStretched) / 2;
    // A region below one whole set carries no number: its colour tells that it was trained, and a "0" on a
    // coloured region reads as if it had not been.
    const auto text = [](double value) -> std::optional<QString> {
        const long long whole = static_cast<long long>(std::trunc(value));
        return whole > 0 ? std::optional<QString>(QString::number(whole)) : std::nullopt;
    };
    if (trained > 0 && trained > stretched)
        return text(trained);
    if (stretched > 0)
        return text(stretched);
    return std::nullopt;
}

QColor regionFillColor(RegionTint tint, Brightness shown)
{
    const AppTheme &theme = themes::ravelinTheme();
    switch (tint) {
    case RegionTint::primary:
        return QColor::fromRgba(theme.secondaryAccent.getColor(shown));
    case RegionTint::primaryStretched:
        return QColor::fromRgba(theme.primaryAccent.getColor(shown));
    case RegionTint::secondary:
        return QColor::fromRgba(theme.secondaryAccentLight.getColor(shown));
    case RegionTint::secondaryStretched:
        return QColor::fromRgba(theme.primaryAccentLight.getColor(shown));
    case RegionTint::none:
        break;
    }
    return QColor::fromRgba(kRegionNeutralGrey);
}

AnatomyFrame::AnatomyFrame(const FigurePainter &painter, const QSizeF &size, const FrameStyle &style,
                           const RegionReader &read)
{
    // The frame is the canvas the figure paints on: the outline kept as it is filled, each region read,
    // tinted, labelled and registered for taps.
    class FrameCanvas final : public FigureCanvas {
    public:
        FrameCanvas(AnatomyFrame &frame, const FigurePainter &painter, const FrameStyle &style, const RegionReader &read)
            : m_frame(frame), m_painter(painter), m_style(style), m_read(read)
        {
        }
        void fillOutline(const QPainterPath &first, const QPainterPath &second) override
        {
            m_frame.m_outline = {first, second};
        }
        void paintMuscle(int number, QPainterPath path, const QSizeF &size) override
        {
            const std::optional<std::string> muscleGroup = m_painter.regionMuscleGroup(number);
            const RegionReading reading = muscleGroup ? m_read(muscleGroup) : RegionReading{};
            m_frame.paintMuscle(number, muscleGroup, std::move(path), reading, m_style, size);
        }

    private:
        AnatomyFrame &m_frame;
        const FigurePainter &m_painter;
        const FrameStyle &m_style;
        const RegionReader &m_read;
    };
    m_regions.reserve(painter.geometry().regions.size());
    m_shapes.reserve(painter.geometry().regions.size() + 8);
    FrameCanvas canvas(*this, painter, style, read);
    painter.paint(canvas, size);
    leaveOutCoveringLabels();
}

void AnatomyFrame::leaveOutCoveringLabels()
{
    // Neighbouring small regions have their label centres close together: of two labels that would touch,
    // the larger region's stays.
    std::vector<FrameRegion *> labelled;
    for (FrameRegion &region : m_regions)
        if (!region.label.isEmpty())
            labelled.push_back(&region);
    const auto area = [](const FrameRegion *region) {
        const QRectF bounds = region->path.controlPointRect();
        return bounds.width() * bounds.height();
    };
    std::stable_sort(labelled.begin(), labelled.end(),
                     [&area](const FrameRegion *a, const FrameRegion *b) { return area(a) > area(b); });
    std::vector<QRectF> kept;
    for (FrameRegion *region : labelled) {
        const QRectF spaced = region->labelRect.adjusted(-1, -1, 1, 1);
        if (std::any_of(kept.begin(), kept.end(), [&spaced](const QRectF &other) { return other.intersects(spaced); })) {
            region->label.clear();
            region->labelRect = QRectF();
            region->labelText = QStaticText();
            continue;
        }
        kept.push_back(spaced);
    }
}

void AnatomyFrame::paintMuscle(int number, const std::optional<std::string> &muscleGroup, QPainterPath path,
                               const RegionReading &reading, const FrameStyle &style, const QSizeF &size)
{
    // An unnamed region has no volumes and is never selected, whatever the map holds.
    const RegionVolumes volumes = muscleGroup ? reading.volumes : RegionVolumes{};
    FrameRegion region;
    region.number = number;
    region.muscleGroup = muscleGroup;
    region.fill = regionFillColor(regionTint(volumes), style.brightness);
    region.outlined = muscleGroup && reading.selected;
    if (const std::optional<QString> label = regionLabel(volumes); label && style.showVolumeText) {
        // One measure per frame: every label of a frame has the same font.
        if (!m_labelMetrics || m_labelFont != style.labelFont) {
            m_labelFont = style.labelFont;
            m_labelMetrics.emplace(m_labelFont);
            m_laidOutLabels.clear();
        }
        // A label is one line, centred, at most as wide as the area.
        const LaidOutLabel &laidOut = laidOutLabel(*label);
        const double width = std::min(laidOut.advance, size.width());
        const double height = m_labelMetrics->height();
        const QPointF centre = path.controlPointRect().center();
        region.label = *label;
        region.labelRect = QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
        region.labelText = laidOut.laidOut;
    }
    if (region.outlined)
        region.outlineEdge = flattenedEdge(path);
    region.path = std::move(path);
    m_shapes.push_back(HitShape{region.path, m_regions.size()});
    // The outline's shape lies over the fill's and has no handler: a tap inside a selected region does nothing.
    if (region.outlined)
        m_shapes.push_back(HitShape{region.path, std::nullopt});
    m_regions.push_back(std::move(region));
}

const AnatomyFrame::LaidOutLabel &AnatomyFrame::laidOutLabel(const QString &label)
{
    for (const LaidOutLabel &laidOut : m_laidOutLabels)
        if (laidOut.text == label)
            return laidOut;
    LaidOutLabel laidOut{label, m_labelMetrics->horizontalAdvance(label), QStaticText(label)};
    laidOut.laidOut.setTextFormat(Qt::PlainText);
    laidOut.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.laidOut.prepare(QTransform(), m_labelFont);
    m_laidOutLabels.push_back(std::move(laidOut));
    return m_laidOutLabels.back();
}

void AnatomyFrame::paint(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kFigureSilhouette));
    for (const QPainterPath &outline : m_outline)
        painter.drawPath(outline);
    const QPen outline = regionSelectedStroke();
    for (const FrameRegion &region : m_regions) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(region.fill);
        painter.drawPath(region.path);
        if (region.outlined) {
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(region.outlineEdge);
        }
    }
    // The labels over every fill: a region painted later would cover a neighbour's label that reaches into it.
    painter.setFont(m_labelFont);
    painter.setPen(QColor::fromRgba(kRegionLabelColour));
    for (const FrameRegion &region : m_regions)
        if (!region.label.isEmpty())
            painter.drawStaticText(region.labelRect.topLeft(), region.labelText);
}

const HitShape *AnatomyFrame::hit(const QPointF &point) const
{
    for (auto shape = m_shapes.rbegin(); shape != m_shapes.rend(); ++shape)
        if (shape->path.contains(point))
            return &*shape;
    return nullptr;
}

const FrameRegion *AnatomyFrame::region(int number) const
{
    for (const FrameRegion &region : m_regions)
        if (region.number == number)
            return &region;
    return nullptr;
}

std::optional<QPointF> AnatomyFrame::regionCentre(int number) const
{
    const FrameRegion *found = region(number);
    return found ? std::optional<QPointF>(found->path.controlPointRect().center()) : std::nullopt;
}

std::optional<QPointF> AnatomyFrame::regionTapPoint(int number) const
{
    const FrameRegion *found = region(number);
    if (!found)
        return std::nullopt;
    // Of a grid over the region's bounds, the point inside it that lies deepest: the farthest from the
    // nearest grid point outside it.
    const QRectF bounds = found->path.controlPointRect();
    constexpr int kSteps = 24;
    std::optional<QPointF> best;
    double bestDepth = -1;
    std::vector<QPointF> outside;
    std::vector<QPointF> inside;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const QPointF point(bounds.left() + bounds.width() * i / kSteps, bounds.top() + bounds.height() * j / kSteps);
            (found->path.contains(point) ? inside : outside).push_back(point);
        }
    for (const QPointF &point : inside) {
        double depth = std::numeric_limits<double>::max();
        for (const QPointF &other : outside)
            depth = std::min(depth, QLineF(point, other).length());
        if (depth > bestDepth) {
            bestDepth = depth;
            best = point;
        }
    }
    return best ? best : std::optional<QPointF>(bounds.center());
}

} // namespace movara::anatomy
