#pragma once

#include "blocs/content-library.cache.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/json.h"
#include "utils/static-instance.h"

#include <QFuture>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The organisation's exercise templates (ready-made exercises of any kind, in plan form): cached and
/// published with the document back end, passed straight through with the relational one. Replaced by a
/// fresh instance whenever the signed-in account or organisation changes.
class ExercisesState {
public:
    using Instance = StaticInstance<ExercisesState>;
    using Template = ValuePtr<ExerciseRoutine>;
    using Library = ContentLibraryCache<Template>;

    struct Services {
        std::function<AppBackend()> backend;
        Library::Access relational = liveRelational();
        Library::Access document = liveDocument();
        /// The selected organisation, read at every save.
        std::function<std::optional<std::string>()> organizationId;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
    };
    static Library::Access liveRelational();
    static Library::Access liveDocument();

    explicit ExercisesState(Services services);

    static ExercisesState &instance();
    /// A fresh instance with the same services; nothing is carried over.
    static void reset();

    /// Every template; with the document back end the cache once it has been read.
    QFuture<ExerciseRoutineList> fetchExercises();
    QFuture<std::optional<Template>> getExercise(const std::string &id);
    /// Writes the template, in the selected organisation when it names none.
    QFuture<void> saveExercise(Template exercise);
    QFuture<void> deleteExercise(const Template &exercise);

    ExerciseRoutineList exercises() const { return m_library.values(); }
    bool isFetched() const { return m_library.isFetched(); }
    LatestValue<ExerciseRoutineList> &exercisesSubject() { return m_library.subject(); }

private:
    Services m_services;
    Library m_library;
};

} // namespace movara
