#pragma once

#include "blocs/routine.state.h"
#include "models/content/routine-workout/workout.model.h"

#include <QFuture>

#include <optional>

namespace movara {

class RootContext;

/// The routine editor and the running-workout editor over the root, for the pages that open them.
class RoutineEditors {
public:
    explicit RoutineEditors(RootContext &root);

    /// The routine editor on the routine; settles with the saved routine once the page left, null without.
    QFuture<RoutinePtr> openRoutineEditor(const RoutinePtr &routine, bool isDuplicating);
    /// The running-workout editor over this window; settles with the edited copy, none when left unsaved.
    QFuture<std::optional<Workout>> openWorkoutEditor(const Workout &workout);

private:
    RootContext &m_root;
};

} // namespace movara
