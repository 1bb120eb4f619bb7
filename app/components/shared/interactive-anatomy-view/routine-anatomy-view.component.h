#pragma once

#include "components/shared/interactive-anatomy-view/muscle-group-sheet.look.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-tallies.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class Routine;

/// The muscle lists and planned sets of a routine's current base exercises, in the routine's order.
std::vector<anatomy::RoutineExerciseMuscles> routineExerciseMuscles(Routine &routine);

/// One exercise row of a routine's muscle-group sheet: "3 sets from Strength" (no "from" part without a
/// main ability), the preview or the placeholder.
TrainedExerciseLook routineTrainedExercise(const BaseExerciseRoutine &exercise);

/// The muscle map of one routine: the sets that train and stretch every muscle group on the front and back
/// figures, and the sheet of a tapped group. The state is made once with the model and kept for its life,
/// with its filter and selection.
class RoutineAnatomyViewModel : public MuscleGroupSheetHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A routine page makes the routine's muscle map.")
    Q_PROPERTY(QString routineName READ routineName CONSTANT)
    Q_PROPERTY(movara::anatomy::AnatomyViewState *state READ state CONSTANT)
    /// The line under the figures, the same in every language.
    Q_PROPERTY(QString hint READ hint CONSTANT)
public:
    RoutineAnatomyViewModel(const Routine &routine, QObject *parent = nullptr);
    ~RoutineAnatomyViewModel() override;

    QString routineName() const { return m_routineName; }
    anatomy::AnatomyViewState *state() const { return m_state; }
    /// Whether the map draws what the routine's exercises train and stretch as they are now.
    bool drawsMusclesOf(Routine &routine) const { return routineExerciseMuscles(routine) == m_muscles; }
    static QString hint() { return QStringLiteral("Select exercises to see more details"); }

protected:
    MuscleGroupSheetLook sheetLook(const std::optional<std::string> &muscleGroup) override;

private:
    std::unique_ptr<Routine> m_routine;
    std::vector<anatomy::RoutineExerciseMuscles> m_muscles;
    QString m_routineName;
    QPointer<anatomy::AnatomyViewState> m_state;
};

} // namespace movara
