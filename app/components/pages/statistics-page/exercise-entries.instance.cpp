#include "components/pages/statistics-page/exercise-entries.instance.h"

#include "components/pages/statistics-page/exercise-entries.state.h"

namespace movara::statistics {

namespace {

struct Held {
    ExerciseEntriesInstance::Factory factory;
    std::shared_ptr<ExerciseEntriesState> state;
};

Held &held()
{
    static Held instance;
    return instance;
}

} // namespace

void ExerciseEntriesInstance::install(Factory factory)
{
    held().factory = std::move(factory);
    held().state.reset();
}

std::shared_ptr<ExerciseEntriesState> ExerciseEntriesInstance::get()
{
    Held &h = held();
    if (!h.state && h.factory) {
        h.state = h.factory();
        if (h.state)
            h.state->init();
    }
    return h.state;
}

std::shared_ptr<ExerciseEntriesState> ExerciseEntriesInstance::find()
{
    return held().state;
}

void ExerciseEntriesInstance::reset()
{
    if (std::shared_ptr<ExerciseEntriesState> state = std::exchange(held().state, nullptr))
        state->reset();
}

} // namespace movara::statistics
