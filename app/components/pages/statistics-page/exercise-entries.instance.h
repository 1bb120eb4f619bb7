#pragma once

#include <functional>
#include <memory>

namespace movara::statistics {

class ExerciseEntriesState;

/// The statistics state of the signed-in user, one for the process: made and loaded on first use, and
/// forgotten by an account change, after which the next use makes a new one. Whoever still holds the old
/// one keeps a blanked but working state.
class ExerciseEntriesInstance {
public:
    using Factory = std::function<std::shared_ptr<ExerciseEntriesState>()>;

    /// What makes the state; the composition root installs it, and an empty factory uninstalls it.
    static void install(Factory factory);
    /// The state, made and started first when there is none; null without a factory.
    static std::shared_ptr<ExerciseEntriesState> get();
    /// The state if one was made.
    static std::shared_ptr<ExerciseEntriesState> find();
    /// Blanks the state and forgets it.
    static void reset();
};

} // namespace movara::statistics
