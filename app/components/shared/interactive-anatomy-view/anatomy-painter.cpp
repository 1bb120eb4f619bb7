#include "components/shared/interactive-anatomy-view/anatomy-painter.h"

#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"

namespace movara::anatomy {

RegionReading readRegion(const AnatomyViewState &state, const std::string &muscleGroup)
{
    RegionReading reading;
    reading.selected = state.selectedMuscleGroup() == muscleGroup;
    reading.volumes.primary = state.volumeUnderFilter(VolumeKind::primary, muscleGroup);
    reading.volumes.primaryStretched = state.volumeUnderFilter(VolumeKind::primaryStretched, muscleGroup);
    reading.volumes.secondary = state.volumeUnderFilter(VolumeKind::secondary, muscleGroup);
    reading.volumes.secondaryStretched = state.volumeUnderFilter(VolumeKind::secondaryStretched, muscleGroup);
    return reading;
}

AnatomyPainter::AnatomyPainter(QQuickItem *parent) : AnatomyFigureCanvas(parent) {}

void AnatomyPainter::setAnatomyState(AnatomyViewState *state)
{
    if (state == m_state)
        return;
    disconnect(m_stateConnection);
    m_state = state;
    if (state)
        m_stateConnection = connect(state, &AnatomyViewState::changed, this, &AnatomyPainter::rebuild);
    emit anatomyStateChanged();
    rebuild();
}

AnatomyFrame AnatomyPainter::buildFrame(const QSizeF &size, const FrameStyle &style) const
{
    if (!m_state || size.isEmpty())
        return {};
    FrameStyle shown = style;
    shown.showVolumeText = m_state->showVolumeText();
    const AnatomyViewState &state = *m_state;
    return AnatomyFrame(*figurePainter(figure()), size, shown, [&state](const std::optional<std::string> &muscleGroup) {
        return readRegion(state, *muscleGroup);
    });
}

void AnatomyPainter::regionTapped(int, const std::optional<std::string> &muscleGroup)
{
    if (m_state)
        m_state->select(muscleGroup ? QVariant(QString::fromStdString(*muscleGroup)) : QVariant());
}

} // namespace movara::anatomy
