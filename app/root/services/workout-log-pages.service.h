#pragma once

#include "components/pages/workout-log-page/workout-log.view-model.h"

namespace movara {

class RootContext;

/// What a workout log is made with over the root, on its route and embedded in other pages.
class WorkoutLogPages {
public:
    explicit WorkoutLogPages(RootContext &root);

    /// What each workout log is made with: the workout holders, the root's dialogs and navigator.
    WorkoutLogViewModel::Services services();

private:
    RootContext &m_root;
};

} // namespace movara
