#pragma once

#include "blocs/program-page.state.h"

#include <QFuture>

#include <memory>
#include <string>

namespace movara {

class RootContext;
class SelectedRoutinePreviewViewModel;

/// The state of a program over the root, for the program, schedule and home pages.
class ProgramPageStates {
public:
    explicit ProgramPageStates(RootContext &root);

    /// The state of a program page with the root's dialogs, snack bar and navigator and the live holders.
    std::unique_ptr<ProgramPageState> makeState(ProgramPageState::Options options);
    /// The preview of the state's selected day: its routine page or its workout's log, in a sheet.
    SelectedRoutinePreviewViewModel *makePreview(ProgramPageState &state, bool showCompletedWorkouts, QObject *parent);
    /// Applies an evolution to the program outside its page, as the lists of program updates do.
    QFuture<bool> executeEvolution(const SchedulePtr &schedule, const std::string &evolutionId);

private:
    RootContext &m_root;
};

} // namespace movara
