#include "components/pages/manage-schedule-page/program-volume-gallery.view-model.h"

#include "blocs/program-page.state.h"
#include "components/pages/manage-schedule-page/program-volume.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/routine.model.h"

namespace movara {

namespace {

Json galleryAbility(const std::string &name, int64_t volume, Json primary, Json secondary, Json stretched, Json options)
{
    return {{"key", name},
            {"name", name},
            {"totalVolume", volume},
            {"primaryMuscleGroups", std::move(primary)},
            {"secondaryMuscleGroups", std::move(secondary)},
            {"primaryStretchedMuscleGroups", std::move(stretched)},
            {"selectedOptions", std::move(options)}};
}

Json galleryExercise(const std::string &id, const std::string &name, int sets, Json primary, Json secondary,
                     Json stretched = Json::array())
{
    return {{"type", "BASE_EXERCISE"},
            {"id", id},
            {"name", name},
            {"sets", sets},
            {"muscleGroups", std::move(primary)},
            {"secondaryMuscleGroups", std::move(secondary)},
            {"primaryStretchedMuscleGroups", std::move(stretched)}};
}

/// A week of upper, lower, rest, upper, lower, rest, rest.
Json galleryWeeks(int weeks)
{
    Json days = Json::array();
    const char *plan[] = {"upper", "lower", nullptr, "upper", "lower", nullptr, nullptr};
    for (int week = 0; week < weeks; ++week)
        for (const char *routine : plan)
            days.push_back(routine ? Json{{"routineId", routine}} : Json{{"isOffDay", true}});
    return days;
}

Json galleryPhase(const std::string &id, const std::string &title, int weeks, int64_t scale)
{
    Json abilities = Json::array(
        {galleryAbility("Push", 12 * scale, {"Upper Chest", "Lower Chest"}, {"Tricep", "Front Shoulder"}, Json::array(),
                        {"push-up", "dip"}),
         galleryAbility("Pull", 12 * scale, {"Lat", "Middle Traps"}, {"Bicep", "Rear Shoulder"}, Json::array(),
                        {"pull-up"}),
         galleryAbility("Squat", 9 * scale, {"Quadrizeps", "Gluteus"}, {"Calf"}, {"Hip Flexors"}, {"squat"}),
         galleryAbility("Hinge", 6 * scale, {"Hamstrings"}, {"Back Extensors"}, {"Hamstrings"}, {"deadlift"}),
         galleryAbility("Core", 6 * scale, {"Abs"}, {"Obliques"}, Json::array(), {"plank"})});
    return {{"id", id},
            {"title", title},
            {"schedule", galleryWeeks(weeks)},
            {"abilityConfig", {{"weekCount", weeks}, {"categories", {{{"name", "Strength"}, {"abilities", abilities}}}}}}};
}

} // namespace

ProgramVolumeGalleryViewModel::ProgramVolumeGalleryViewModel(QObject *parent) : QObject(parent)
{
    const Json upper = {
        {"id", "upper"},
        {"name", "Upper Body"},
        {"exercises",
         {galleryExercise("push-up", "Push Up", 3, {"Upper Chest", "Lower Chest"}, {"Tricep", "Front Shoulder"}),
          galleryExercise("pull-up", "Pull Up", 4, {"Lat", "Middle Traps"}, {"Bicep", "Rear Shoulder"}),
          galleryExercise("dip", "Dip", 3, {"Lower Chest", "Tricep"}, {"Front Shoulder"})}}};
    const Json lower = {
        {"id", "lower"},
        {"name", "Lower Body"},
        {"exercises",
         {galleryExercise("squat", "Squat", 4, {"Quadrizeps", "Gluteus"}, {"Calf"}, {"Hip Flexors"}),
          galleryExercise("deadlift", "Romanian Deadlift", 3, {"Hamstrings"}, {"Back Extensors"}, {"Hamstrings"}),
          galleryExercise("plank", "Plank", 2, {"Abs"}, {"Obliques"})}}};
    for (const Json &routine : {upper, lower}) {
        m_routines[routine["id"]] = std::make_shared<Routine>(Routine::fromJson(routine));
        for (const Json &exercise : routine["exercises"])
            m_presets[exercise["id"]] = std::make_shared<ExercisePreset>(
                ExercisePreset::fromJson({{"id", exercise["id"]}, {"name", exercise["name"]}}));
    }

    ProgramPageState::Services services;
    services.getRoutine = [this](const std::string &id) {
        const auto found = m_routines.find(id);
        return QtFuture::makeReadyFuture(found == m_routines.end() ? RoutinePtr() : found->second);
    };
    services.getRoutineSync = [this](const std::string &id) {
        const auto found = m_routines.find(id);
        return found == m_routines.end() ? RoutinePtr() : found->second;
    };
    ProgramPageState::Options options;
    options.originalSchedule = SequentialSchedule::fromJson(
        {{"id", "gallery-program"},
         {"title", "Calisthenics Strength"},
         {"phases", {galleryPhase("foundation", "Foundation", 2, 1), galleryPhase("strength", "Strength", 3, 2)}}});
    m_state = std::make_unique<ProgramPageState>(std::move(services), std::move(options));

    ProgramVolumeViewModel::Services volume;
    volume.getPreset = [this](const std::string &id) {
        const auto found = m_presets.find(id);
        return QtFuture::makeReadyFuture(found == m_presets.end() ? std::shared_ptr<ExercisePreset>() : found->second);
    };
    m_heatmap = new ProgramVolumeViewModel(*m_state, ProgramVolumeViewModel::Source::abilities, volume, this);
    m_routineVolume = new ProgramVolumeViewModel(*m_state, ProgramVolumeViewModel::Source::routines, volume, this);
}

ProgramVolumeGalleryViewModel::~ProgramVolumeGalleryViewModel()
{
    delete m_heatmap;
    delete m_routineVolume;
    m_state->dispose();
}

} // namespace movara
