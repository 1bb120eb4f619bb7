#include "components/shared/exercises/exercise-views-gallery.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "utils/logging.h"

namespace movara {

namespace {

constexpr const char *kGalleryExercise = R"({"type": "BASE_EXERCISE", "id": "pull", "name": "Pull-Up",
    "mainAbility": "pulling", "equipment": ["Bar"], "behavior": {"repRange": "6-10", "intensity": "2"},
    "journeyGoalIds": ["goal"], "presetId": "pull-preset",
    "progressions": [
        {"id": "p1", "name": "Band Pull-Up", "progressionPath": "Vertical pulling", "behavior": {"repRange": "8-12"},
         "equipment": ["Bar", "Band"], "hint": "Use the thickest band first", "presetId": "band-pull"},
        {"id": "p2", "name": "Negative Pull-Up", "behavior": {"repRange": "3-5"}, "parentPresetId": "pull-preset"},
        {"id": "p3", "name": "Pull-Up", "behavior": {"repRange": "6-10"}}],
    "selectedProgressionId": "p2",
    "exerciseEvolutions": [{"id": "old", "whenConditionExplanationText": "10 Pull-Ups", "actions": [
        {"type": "add", "exercise": {"type": "BASE_EXERCISE", "id": "mu", "name": "Muscle-Up", "sets": 3}}]}],
    "originEvolution": {"id": "origin", "actions": [
        {"type": "remove", "exercise": {"type": "BASE_EXERCISE", "id": "row", "name": "Inverted Row"}}]},
    "commonMistakes": [
        {"id": "m1", "title": "Half reps", "description": "The chin stays below the bar.",
         "solution": "Pull until the chin clears the bar, then lower all the way."},
        {"id": "m2", "title": "Kipping", "description": "The legs swing to gain momentum.", "solution": "Squeeze the glutes."}]})";

constexpr const char *kGallerySchedule = R"({"id": "ACADEMY_SCHEDULE_BUILDER_ID", "isStarted": true,
    "evolutionCategories": [{"name": "Pulling", "abilities": ["pulling"]}],
    "appliedExerciseEvolutionIds": [],
    "evolutions": [{"id": "ev", "when": [{"exerciseId": "pull", "whenExplanation": "12 Pull-Ups"}],
        "actions": [{"removeId": "pull", "add": {"id": "w", "name": "Weighted Pull-Up"}},
                    {"add": {"id": "a", "name": "Archer Pull-Up"}}]}],
    "goalJourneys": {"goal": {"id": "goal", "exercises": {"pull": {"id": "pull", "progressions": [
        {"id": "p1", "current": 1.0}, {"id": "p2", "current": 0.62}]}}}}})";

// A routine's list with a superset, a warm-up block and an alternatives group, for the drag-and-drop list.
constexpr const char *kGalleryExerciseList = R"([
    {"type": "SUPERSET_EXERCISE", "id": "warmup", "name": "Warm-up", "isWarmup": true, "exercises": [
        {"type": "BASE_EXERCISE", "id": "jacks", "name": "Jumping Jacks", "sets": 1},
        {"type": "BASE_EXERCISE", "id": "circles", "name": "Arm Circles", "sets": 1}]},
    {"type": "BASE_EXERCISE", "id": "bench", "name": "Bench Press", "sets": 4},
    {"type": "SUPERSET_EXERCISE", "id": "push-pull", "name": "Push & Pull", "sets": 3, "exercises": [
        {"type": "BASE_EXERCISE", "id": "push", "name": "Push-Up", "sets": 3},
        {"type": "BASE_EXERCISE", "id": "row", "name": "Inverted Row", "sets": 3}]},
    {"type": "ALTERNATIVES_EXERCISE", "id": "squats", "name": "Squat Options", "exercises": [
        {"type": "BASE_EXERCISE", "id": "back-squat", "name": "Back Squat", "sets": 5},
        {"type": "BASE_EXERCISE", "id": "goblet", "name": "Goblet Squat", "sets": 3}]},
    {"type": "BASE_EXERCISE", "id": "plank", "name": "Plank", "sets": 3}])";

} // namespace

ExerciseViewsGalleryState::ExerciseViewsGalleryState(QObject *parent) : QObject(parent)
{
    m_schedule = SequentialSchedule::fromJson(Json::parse(kGallerySchedule));
    ValuePtr<ExerciseRoutine> exercise = exerciseFromJson(Json::parse(kGalleryExercise));
    m_exercise = ExerciseHandle::plan(exercise);
    RoutinePageState::Options options;
    // "skeleton": the state loads nothing itself; the routine is handed in below.
    options.routineId = "skeleton";
    options.programPageState = this;
    m_state = std::make_unique<RoutinePageState>(RoutinePageState::Services{}, options);
    auto routine = std::make_shared<Routine>(Routine::fromJson(Json{{"id", "gallery"}, {"name", "Pull Day"}}));
    m_state->setRoutine(routine);
    m_state->getProgram();
    const Json listJson = Json::parse(kGalleryExerciseList);
    if (auto list = exercisesFromJsonNull(&listJson))
        m_exerciseListRecords = std::move(*list);
    NestedReorderableExerciseListModel::Services listServices;
    listServices.showSnackBar = [](const QString &message) { log().info(message.toStdString()); };
    m_exerciseList = new NestedReorderableExerciseListModel(m_exerciseListRecords, routine, listServices, this);
}

ExerciseViewsGalleryState::~ExerciseViewsGalleryState() = default;

} // namespace movara
