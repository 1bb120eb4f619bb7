#include "blocs/workout-categories.state.h"

#include "blocs/config-documents.h"

namespace movara {

WorkoutCategoriesState::WorkoutCategoriesState(Read read)
    : m_cache(read ? std::move(read) : configDocuments::liveRead("workout-categories"),
              {"Configs/workout-categories document not found", "Error fetching workout categories"})
{
}

WorkoutCategoriesState &WorkoutCategoriesState::instance()
{
    // Never replaced with the account: the first use makes the process's one instance.
    if (WorkoutCategoriesState *installed = Instance::find())
        return *installed;
    static WorkoutCategoriesState process;
    return process;
}

} // namespace movara
