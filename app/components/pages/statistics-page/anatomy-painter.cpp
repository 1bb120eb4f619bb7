#include "components/pages/statistics-page/anatomy-painter.h"

#include "components/pages/statistics-page/statistics-figure-painters.h"

namespace movara::statistics {

namespace {

std::optional<double> statisticsSetsOf(const anatomy::MuscleGroupVolume &sets, const std::string &muscleGroup)
{
    const auto found = sets.find(muscleGroup);
    return found == sets.end() ? std::nullopt : std::optional<double>(found->second);
}

} // namespace

std::unique_ptr<anatomy::FigurePainter> figurePainter(anatomy::AnatomyFigure::Value figure)
{
    switch (figure) {
    case anatomy::AnatomyFigure::MaleFront:
        return std::make_unique<MaleFrontAnatomyPainter>();
    case anatomy::AnatomyFigure::MaleBack:
        return std::make_unique<MaleBackAnatomyPainter>();
    case anatomy::AnatomyFigure::FemaleFront:
        return std::make_unique<FemaleFrontAnatomyPainter>();
    case anatomy::AnatomyFigure::FemaleBack:
        return std::make_unique<FemaleBackAnatomyPainter>();
    }
    return std::make_unique<MaleFrontAnatomyPainter>();
}

anatomy::RegionReading readRegion(const AnatomyVolumeSource *source, const std::string &muscleGroup)
{
    anatomy::RegionReading reading;
    if (!source)
        return reading;
    reading.selected = source->selectedMuscleGroup() == muscleGroup;
    reading.volumes.primary = statisticsSetsOf(source->primaryMuscleGroupSets(), muscleGroup);
    reading.volumes.primaryStretched = statisticsSetsOf(source->primaryStretchedMuscleGroupSets(), muscleGroup);
    reading.volumes.secondary = statisticsSetsOf(source->secondaryMuscleGroupSets(), muscleGroup);
    reading.volumes.secondaryStretched = statisticsSetsOf(source->secondaryStretchedMuscleGroupSets(), muscleGroup);
    return reading;
}

AnatomyPainter::AnatomyPainter(QQuickItem *parent) : AnatomyFigureCanvas(parent) {}

void AnatomyPainter::setSource(const AnatomyVolumeSource *source)
{
    m_source = source;
    m_reading = readingOf(source);
    rebuild();
}

void AnatomyPainter::repaint()
{
    // The statistics announce every change of what they hold (the records, the recordings, a load that
    // starts), and most leave the sets as they were: the figures stay as drawn.
    Reading now = readingOf(m_source);
    if (now == m_reading)
        return;
    m_reading = std::move(now);
    rebuild();
}

AnatomyPainter::Reading AnatomyPainter::readingOf(const AnatomyVolumeSource *source)
{
    if (!source)
        return {};
    return {source->primaryMuscleGroupSets(), source->secondaryMuscleGroupSets(),
            source->primaryStretchedMuscleGroupSets(), source->secondaryStretchedMuscleGroupSets(),
            source->selectedMuscleGroup()};
}

anatomy::AnatomyFrame AnatomyPainter::buildFrame(const QSizeF &size, const anatomy::FrameStyle &style) const
{
    if (size.isEmpty())
        return {};
    const AnatomyVolumeSource *source = m_source;
    return anatomy::AnatomyFrame(*figurePainter(figure()), size, style, [source](const std::optional<std::string> &muscleGroup) {
        return readRegion(source, *muscleGroup);
    });
}

void AnatomyPainter::regionTapped(int number, const std::optional<std::string> &muscleGroup)
{
    if (m_onMuscleTap)
        m_onMuscleTap(number, muscleGroup);
    emit muscleTapped(number, muscleGroup ? QString::fromStdString(*muscleGroup) : QString());
}

} // namespace movara::statistics
