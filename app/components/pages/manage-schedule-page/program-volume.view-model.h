#pragma once

#include "components/pages/manage-schedule-page/program-volume.rules.h"
#include "components/shared/interactive-anatomy-view/muscle-group-sheet.look.h"

#include <QFuture>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class ExercisePreset;
class ProgramPageState;

namespace anatomy {
class AnatomyViewState;
}

/// The program's volume on the muscle map, with the phase and mode drop-downs, read from a program page's
/// state and never written. On the personal program page it shows the planned set budgets of the phases'
/// abilities and a tapped muscle group opens its sheet; on the editing page it counts the sets of the
/// routines placed on the days, worked out off the interface thread, and a tap only highlights. Every
/// rebuild makes a new map state, so a rebuild also ends the map's selection.
class ProgramVolumeViewModel : public MuscleGroupSheetHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A schedule page makes its volume views.")
    Q_PROPERTY(movara::anatomy::AnatomyViewState *anatomyState READ anatomyState NOTIFY changed)
    /// Some volume to show; otherwise the view takes no space.
    Q_PROPERTY(bool hasVolume READ hasVolume NOTIFY changed)
    /// The schedule has one phase: no phase drop-down.
    Q_PROPERTY(bool singlePhase READ singlePhase NOTIFY changed)
    /// Maps with "value" and "label": the whole program first, then one per phase.
    Q_PROPERTY(QVariantList phaseOptions READ phaseOptions NOTIFY changed)
    /// -1 when no phase is selected.
    Q_PROPERTY(int phaseIndex READ phaseIndex NOTIFY changed)
    /// The selected phase option's value, undefined when none is selected: what the drop-down shows, without
    /// the view reading the whole list of options for it.
    Q_PROPERTY(QVariant phaseValue READ phaseValue NOTIFY changed)
    /// The selected phase option's label, empty when none is selected: what the closed drop-down shows.
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY changed)
    Q_PROPERTY(QVariantList modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY changed)
    Q_PROPERTY(QString modeValue READ modeValue NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    /// The editing page's view puts the mode drop-down first and titles in a smaller style.
    Q_PROPERTY(bool countsRoutines READ countsRoutines CONSTANT)
public:
    enum class Source { abilities, routines };

    struct Services {
        /// A catalogue exercise through the preset cache; null when there is none.
        std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> getPreset;
        /// Runs the sums; on the thread pool unless a test runs them in place.
        std::function<QFuture<MuscleGroupVolumes>(std::function<MuscleGroupVolumes()> work)> runSums;
    };

    ProgramVolumeViewModel(ProgramPageState &state, Source source, Services services, QObject *parent = nullptr);
    ~ProgramVolumeViewModel() override;

    anatomy::AnatomyViewState *anatomyState() const { return m_anatomyState; }
    bool hasVolume() const { return m_hasVolume; }
    bool singlePhase() const { return m_singlePhase; }
    QVariantList phaseOptions() const;
    int phaseIndex() const;
    QVariant phaseValue() const;
    QString phaseText() const;
    static QVariantList modeOptions();
    int modeIndex() const { return m_choice.isWeekly() ? 1 : 0; }
    QString modeValue() const;
    QString modeText() const;
    bool countsRoutines() const { return m_source == Source::routines; }

    const ProgramVolumeChoice &choice() const { return m_choice; }
    /// The volume on the map now; none while there is nothing to show.
    const std::optional<MuscleGroupVolumes> &volume() const { return m_volume; }

    /// The drop-downs; an empty mode is ignored.
    Q_INVOKABLE void selectVolumeMode(const QString &mode);
    Q_INVOKABLE void selectPhase(const QString &phase);

signals:
    void changed();

protected:
    MuscleGroupSheetLook sheetLook(const std::optional<std::string> &muscleGroup) override;

private:
    void build();
    /// The index of the selected phase among these options; -1 when none is selected.
    int selectedPhaseIn(const QVariantList &options) const;
    void takeInitialSelection();
    void rebuildMap();
    void loadVolume();
    void loadSheetPresets(const MuscleGroupDetails &details, const std::string &muscleGroup, int sheet);
    MuscleGroupSheetLook detailsLook(const MuscleGroupDetails &details, const std::string &muscleGroup) const;
    std::optional<std::string> weeklyPhase() const;

    ProgramPageState &m_state;
    Source m_source;
    Services m_services;
    ProgramVolumeChoice m_choice;
    bool m_initialised = false;
    bool m_singlePhase = false;
    bool m_hasVolume = false;
    std::optional<bool> m_lastReorderMode;
    std::optional<MuscleGroupVolumes> m_volume;
    LatestLoad m_loads;
    LatestLoad m_sheets;
    /// The fetched presets of the open sheet by id; a missing one stays out of the rows.
    std::map<std::string, std::shared_ptr<ExercisePreset>> m_sheetPresets;
    bool m_sheetPresetsLoaded = false;
    QPointer<anatomy::AnatomyViewState> m_anatomyState;
};

} // namespace movara
