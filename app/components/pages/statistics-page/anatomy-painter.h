#pragma once

#include "components/pages/statistics-page/anatomy-volume-source.h"
#include "components/shared/interactive-anatomy-view/anatomy-figure-canvas.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara::statistics {

/// A figure of the statistics heat map: tinted, labelled and outlined from the statistics state it is
/// given, built anew whenever it is asked to repaint; a press on a region reports the region's number and
/// muscle group. Without a state every region is grey, unlabelled and unoutlined, and still reports taps.
class AnatomyPainter : public anatomy::AnatomyFigureCanvas {
    Q_OBJECT
    QML_ELEMENT
public:
    using OnMuscleTap = std::function<void(int regionId, const std::optional<std::string> &muscleGroup)>;

    explicit AnatomyPainter(QQuickItem *parent = nullptr);

    /// The state read at every build; the caller keeps it alive while it is set.
    void setSource(const AnatomyVolumeSource *source);
    void setOnMuscleTap(OnMuscleTap onMuscleTap) { m_onMuscleTap = std::move(onMuscleTap); }

    /// Builds the figure again from the state as it is now; a state that shows the same as at the last build
    /// keeps the figure.
    Q_INVOKABLE void repaint();

signals:
    /// A region was tapped; the muscle group is empty for a region without one.
    void muscleTapped(int regionId, const QString &muscleGroup);

protected:
    anatomy::AnatomyFrame buildFrame(const QSizeF &size, const anatomy::FrameStyle &style) const override;
    void regionTapped(int number, const std::optional<std::string> &muscleGroup) override;

private:
    /// What a build reads of the state.
    struct Reading {
        anatomy::MuscleGroupVolume primary, secondary, primaryStretched, secondaryStretched;
        std::optional<std::string> selected;
        bool operator==(const Reading &) const = default;
    };
    static Reading readingOf(const AnatomyVolumeSource *source);

    const AnatomyVolumeSource *m_source = nullptr;
    Reading m_reading;
    OnMuscleTap m_onMuscleTap;
};

/// The region as the statistics state shows it; an unreadable state shows nothing.
anatomy::RegionReading readRegion(const AnatomyVolumeSource *source, const std::string &muscleGroup);

} // namespace movara::statistics
