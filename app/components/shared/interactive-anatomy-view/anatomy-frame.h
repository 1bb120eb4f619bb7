#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-figures.h"
#include "models/adaptive-color.model.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStaticText>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace movara::anatomy {
class FigurePainter;
}

namespace movara::anatomy {

/// A muscle group's four volumes as one region shows them; a kind that does not count is absent.
struct RegionVolumes {
    std::optional<double> primary;
    std::optional<double> primaryStretched;
    std::optional<double> secondary;
    std::optional<double> secondaryStretched;
};

/// What a map says about one region's muscle group: its volumes and whether it is the selected group.
struct RegionReading {
    RegionVolumes volumes;
    bool selected = false;
};

/// The kind of volume whose colour fills a region.
enum class RegionTint { none, primary, primaryStretched, secondary, secondaryStretched };

/// The first of primary, primary-stretched, secondary, secondary-stretched whose volume is above 0 (a
/// value that is no number never is); none when there is none.
RegionTint regionTint(const RegionVolumes &volumes);
/// The larger of the trained sum (primary + secondary / 2) and the stretched sum (primary-stretched +
/// secondary-stretched / 2), truncated toward zero; the stretched sum on a tie; none when neither is above 0,
/// and none below one whole set.
std::optional<QString> regionLabel(const RegionVolumes &volumes);
/// The tint's colour from the fixed map theme at the brightness shown; grey for none.
QColor regionFillColor(RegionTint tint, Brightness shown);

/// How a frame is drawn: the brightness where it is shown, whether regions carry their volume, and the
/// label font (the small label style at size 10).
struct FrameStyle {
    Brightness brightness = Brightness::light;
    bool showVolumeText = true;
    QFont labelFont;
};

/// One painted region of a frame.
struct FrameRegion {
    int number = 0;
    std::optional<std::string> muscleGroup;
    QPainterPath path;
    QColor fill;
    bool outlined = false;
    /// The region's edge as straight segments, stroked when the region is outlined; empty otherwise.
    QPainterPath outlineEdge;
    /// Empty when the region carries no label.
    QString label;
    QRectF labelRect;
    /// The label laid out once, when the frame is built: painting it again costs no text layout.
    QStaticText labelText;
};

/// A shape that takes taps, in drawing order: the topmost containing shape takes a tap; a shape without a
/// region (a selected region's outline) takes it and does nothing.
struct HitShape {
    QPainterPath path;
    std::optional<size_t> region;
};

/// Everything one paint of a figure shows and every shape that takes its taps, built on the interface
/// thread and only drawn elsewhere, so that drawing never reads the map's state.
class AnatomyFrame {
public:
    /// Reads a region's volumes and selection by its muscle group (none for an unnamed region).
    using RegionReader = std::function<RegionReading(const std::optional<std::string> &muscleGroup)>;

    AnatomyFrame() = default;
    /// The figure at the size as its painter paints it: the outline, then every region in ascending number
    /// through paintMuscle.
    AnatomyFrame(const FigurePainter &painter, const QSizeF &size, const FrameStyle &style, const RegionReader &read);

    /// Paints one region: its fill shape, the outline shape when selected, and the label.
    void paintMuscle(int number, const std::optional<std::string> &muscleGroup, QPainterPath path,
                     const RegionReading &reading, const FrameStyle &style, const QSizeF &size);

    void paint(QPainter &painter) const;
    /// The shape a press at the point goes to: the last registered one that contains it; none outside all.
    const HitShape *hit(const QPointF &point) const;
    /// The centre of the region's label box: the centre of its path's control-point bounds.
    std::optional<QPointF> regionCentre(int number) const;
    /// A point well inside the region, for a tap that must reach it: a curved region's label centre may
    /// lie outside it.
    std::optional<QPointF> regionTapPoint(int number) const;
    /// The region of the number; none when the frame holds no such region.
    const FrameRegion *region(int number) const;

    const std::vector<FrameRegion> &regions() const { return m_regions; }
    const std::vector<HitShape> &shapes() const { return m_shapes; }
    /// The outline's two paths in the order they are filled.
    const std::array<QPainterPath, 2> &outline() const { return m_outline; }

private:
    /// A label's text laid out in the frame's font with its advance, shared with every region that shows it.
    struct LaidOutLabel {
        QString text;
        double advance = 0;
        QStaticText laidOut;
    };
    const LaidOutLabel &laidOutLabel(const QString &label);
    /// Clears the labels that would touch a label of a larger region.
    void leaveOutCoveringLabels();

    std::array<QPainterPath, 2> m_outline;
    QFont m_labelFont;
    std::optional<QFontMetricsF> m_labelMetrics;
    /// The laid-out labels of this frame by their text: most regions share a handful of numbers, and
    /// measuring a text shapes it anew each time.
    std::vector<LaidOutLabel> m_laidOutLabels;
    std::vector<FrameRegion> m_regions;
    std::vector<HitShape> m_shapes;
};

} // namespace movara::anatomy
