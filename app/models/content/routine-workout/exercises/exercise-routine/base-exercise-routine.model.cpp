#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

BaseExerciseRoutine::BaseExerciseRoutine()
{
    id = generateUniqueId();
    exerciseStatusId = generateUniqueId();
    createdAt = services::nowMs();
    if (services::isCoachingPlatform())
        organizationId = services::currentOrganizationId();
    exerciseTimings = ExerciseTimings();
    behavior = ExerciseBehavior();
    isWeighted = isBilateral = isStatic = isPushing = false;
}

void BaseExerciseRoutine::readRoutineFields(const Json &j)
{
    readBaseExerciseFields(j);
    readPlanFields(j);
    alternativeExercises = exercisesFromJsonNull(json::find(j, "alternativeExercises"));
}

void BaseExerciseRoutine::writeRoutineFields(Json &j) const
{
    writeBaseExerciseFields(j);
    writeSetCounts(j);
    json::put(j, "exerciseTransformations", exerciseTransformationToJson(exerciseTransformations));
    writeProgramMarks(j);
    json::put(j, "alternativeExercises", exercisesToJsonNull(alternativeExercises));
}

BaseExerciseRoutine BaseExerciseRoutine::fromJson(const Json &j)
{
    BaseExerciseRoutine exercise{NoDefaults{}};
    exercise.readRoutineFields(j);
    exercise.baseExerciseFieldMigration();
    exercise.migrateToNewAttachment();
    return exercise;
}

Json BaseExerciseRoutine::toJson() const
{
    Json j = Json::object();
    writeRoutineFields(j);
    return j;
}

BaseExerciseRoutine BaseExerciseRoutine::skeleton()
{
    BaseExerciseRoutine exercise{NoDefaults{}};
    exercise.isProgression = false;
    exercise.id = generateUniqueId();
    exercise.exerciseStatusId = generateUniqueId();
    exercise.exerciseTimings = ExerciseTimings();
    exercise.behavior = ExerciseBehavior();
    exercise.isWeighted = exercise.isBilateral = exercise.isStatic = exercise.isPushing = false;
    exercise.isSkeleton = true;
    exercise.previewType = "image";
    exercise.previewUrl = kDefaultPreviewImageUrl;
    exercise.thumbnailUrl = kDefaultPreviewImageUrl;
    return exercise;
}

BaseExerciseRoutine BaseExerciseRoutine::fromExerciseTemplate(const BaseExerciseRoutine &templateExercise)
{
    BaseExerciseRoutine exercise = fromJson(templateExercise.toJson());
    exercise.id = generateUniqueId();
    exercise.exerciseTemplateId = templateExercise.id;
    return exercise;
}

int64_t BaseExerciseRoutine::getExerciseDuration() const
{
    return sets ? exercisingDuration() * *sets : 0;
}


BaseExerciseRoutine BaseExerciseRoutine::fromBaseExerciseWorkout(const BaseExerciseWorkout &performed)
{
    Json form = performed.toJson();
    form["sets"] = performed.setCount();
    // The performed values as they are: the migrations already ran when the log was read.
    BaseExerciseRoutine exercise{NoDefaults{}};
    exercise.readRoutineFields(form);
    return exercise;
}

} // namespace movara
