#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

namespace movara {

class ExercisePreset;
class ProgramPageState;
class ProgramVolumeViewModel;
class Routine;

/// The two program volume views over a made-up two-phase program with configured abilities and placed
/// routines, its exercises kept in memory: for looking at them in a window.
class ProgramVolumeGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/program-volume.view-model.h")
    Q_PROPERTY(movara::ProgramVolumeViewModel *heatmap READ heatmap CONSTANT)
    Q_PROPERTY(movara::ProgramVolumeViewModel *routineVolume READ routineVolume CONSTANT)
public:
    explicit ProgramVolumeGalleryViewModel(QObject *parent = nullptr);
    ~ProgramVolumeGalleryViewModel() override;

    ProgramVolumeViewModel *heatmap() const { return m_heatmap; }
    ProgramVolumeViewModel *routineVolume() const { return m_routineVolume; }

private:
    std::map<std::string, std::shared_ptr<Routine>> m_routines;
    std::map<std::string, std::shared_ptr<ExercisePreset>> m_presets;
    std::unique_ptr<ProgramPageState> m_state;
    ProgramVolumeViewModel *m_heatmap = nullptr;
    ProgramVolumeViewModel *m_routineVolume = nullptr;
};

} // namespace movara
