#pragma once

#include "components/pages/home-page/current-workout.view-model.h"

namespace movara {

class RootContext;

/// The running workout's card over the root, on the client's and the coach's home pages.
class CurrentWorkoutCard {
public:
    explicit CurrentWorkoutCard(RootContext &root);

    /// The running workout's card: its workout, its page and its cancellation.
    CurrentWorkoutViewModel::Services services();

private:
    RootContext &m_root;
};

} // namespace movara
