#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-gallery.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h"
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

namespace {

ExercisePreset samplePreset()
{
    return ExercisePreset::fromJson(Json::parse(R"({
        "id": "gallery-ring-row", "presetId": "gallery-ring-row", "name": "Ring Row", "createdBy": "gallery",
        "isWeighted": true, "isBilateral": false, "isStatic": false, "isPushing": false,
        "availability": "private", "assignedUserIds": [],
        "formCues": "Keep your **body straight** and pull the rings to your chest.",
        "muscleGroups": ["Lat", "Upper Back"], "secondaryMuscleGroups": ["Bicep"],
        "equipment": ["Gymnastic Rings", "Leg Curl"],
        "bodyweightStrengthRatios": {"beginnerMale": 0.5, "intermediateMale": 1.0, "intermediateFemale": 0.75},
        "commonMistakes": [
            {"id": "m1", "title": "Sagging hips", "description": "The hips drop below the line of the body.",
             "solution": "Squeeze the glutes and brace the core."},
            {"id": "m2", "title": "Shrugged shoulders", "description": "", "solution": ""}],
        "progressions": [
            {"id": "l1", "name": "Incline Ring Row"}, {"id": "l2", "name": "Ring Row"},
            {"id": "l3", "name": "Feet Elevated Ring Row"}]
    })"));
}

} // namespace

EditExercisePresetGalleryViewModel::EditExercisePresetGalleryViewModel(QObject *parent)
    : QObject(parent), m_store(new std::map<std::string, ExercisePreset>)
{
    rebuild();
}

EditExercisePresetGalleryViewModel::~EditExercisePresetGalleryViewModel()
{
    delete m_page.data();
    delete m_store;
}

void EditExercisePresetGalleryViewModel::setSample(bool sample)
{
    if (sample == m_sample)
        return;
    m_sample = sample;
    rebuild();
}

EditExercisePresetPageViewModel *EditExercisePresetGalleryViewModel::page() const
{
    return m_page.data();
}

void EditExercisePresetGalleryViewModel::rebuild()
{
    if (m_page)
        m_page->deleteLater();
    EditExercisePresetPageServices s;
    s.userId = [] { return std::optional<std::string>("gallery"); };
    s.isCoach = [] { return true; };
    s.addOrUpdatePreset = [this](const ExercisePreset &preset, bool) {
        (*m_store)[preset.id] = preset;
        return QtFuture::makeReadyFuture(std::make_shared<ExercisePreset>(preset));
    };
    EditExercisePresetPageOptions options;
    if (m_sample)
        options.initialPreset = std::make_shared<const ExercisePreset>(samplePreset());
    m_page = new EditExercisePresetPageViewModel(std::move(s), std::move(options), this);
    if (m_sample) {
        m_page->info()->toggleExpanded();
        m_page->progressions()->toggleExpanded();
    }
    emit pageChanged();
}

} // namespace movara
