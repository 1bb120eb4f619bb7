#include "components/pages/create-routine-page/exercise-editors-gallery.view-model.h"

#include "blocs/exercise-drag-list.state.h"
#include "blocs/preset-cache.interface.h"
#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "components/pages/coach-dashboard/content-libraries-gallery.h"
#include "components/pages/create-routine-page/exercise-editor-pages.h"
#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"
#include "components/pages/create-routine-page/exercise-library-picker.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "utils/logging.h"

namespace movara {

namespace {

/// The gallery's catalogue: two presets, always at hand.
class GalleryPresetCache : public PresetCache {
public:
    GalleryPresetCache()
    {
        for (const char *name : {"Pull Up", "Dip"}) {
            auto preset = std::make_shared<ExercisePreset>();
            preset->id = std::string("preset-") + name;
            preset->name = name;
            m_presets[preset->id] = preset;
        }
    }
    QFuture<std::shared_ptr<ExercisePreset>> getPreset(const std::string &id) override
    {
        return QtFuture::makeReadyFuture(getCachedPreset(id));
    }
    std::shared_ptr<ExercisePreset> getCachedPreset(const std::string &id) const override
    {
        const auto found = m_presets.find(id);
        return found == m_presets.end() ? nullptr : found->second;
    }
    std::shared_ptr<const ExercisePreset> first() const { return m_presets.begin()->second; }

private:
    std::map<std::string, std::shared_ptr<ExercisePreset>> m_presets;
};

ValuePtr<ExerciseRoutine> galleryExercise(const std::string &name, int64_t sets)
{
    BaseExerciseRoutine exercise;
    exercise.name = name;
    exercise.sets = sets;
    return exercise;
}

} // namespace

ExerciseEditorsGalleryState::ExerciseEditorsGalleryState(QObject *parent) : QObject(parent), m_stack(new DialogStack(this))
{
    SupersetExerciseRoutine superset;
    superset.name = "Pull and Push";
    superset.sets = 3;
    superset.exercises = {galleryExercise("Pull Up", 4), galleryExercise("Push Up", 3)};
    AlternativesExerciseRoutine alternatives;
    alternatives.name = "Squat or Lunge";
    alternatives.exercises = {galleryExercise("Squat", 3), galleryExercise("Lunge", 3), galleryExercise("Step Up", 2)};
    m_exercises = {galleryExercise("Bench Press", 4), galleryExercise("Deadlift", 3), std::move(superset), std::move(alternatives)};
    m_routine = std::make_shared<Routine>(Routine::empty());
    m_routine->id = "gallery-routine";
    m_routine->name = "Upper Body";

    m_commonDialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
    auto cache = std::make_shared<GalleryPresetCache>();
    ExerciseEditorBasics basics;
    basics.dialogs = m_commonDialogs.get();
    basics.presets = [cache]() -> PresetCache & { return *cache; };
    basics.userId = [] { return std::optional<std::string>("gallery-user"); };
    basics.pickPreset = [cache] { return QtFuture::makeReadyFuture(cache->first()); };
    basics.selectExercise = [cache] {
        return QtFuture::makeReadyFuture(std::optional<AddExerciseMenuServices::NewExerciseChoice>({cache->first(), {}}));
    };
    basics.prescription.weightUnit = [] { return std::string("kg"); };
    basics.prescription.distanceUnit = [] { return std::string("km"); };
    basics.showSnackBar = [](const QString &message) { log().info(message.toStdString()); };
    m_snackbars = std::make_unique<SnackbarHost>();
    m_feedback = std::make_unique<KitListFeedback>(*m_commonDialogs, *m_snackbars);
    const coaching::ContentLibraryServices libraries =
        coaching::sampleContentLibraryServices(m_commonDialogs.get(), m_snackbars.get(), m_feedback.get());
    basics.selectTemplate = [this, libraries] {
        return pickFromExerciseLibrary(*m_stack, ExerciseLibraryPickerViewModel::Library::templates, libraries);
    };
    basics.selectSavedExercise = [this, libraries] {
        return pickFromExerciseLibrary(*m_stack, ExerciseLibraryPickerViewModel::Library::saved, libraries);
    };
    m_environment = makeExerciseEditorEnvironment(*m_stack, [this] { return m_windowWidth; }, std::move(basics));
    // The cache lives as long as the environment.
    m_environment->keep = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(m_environment->keep, cache);

    const ExerciseEditorServices services = m_environment->services();
    m_state = new ExerciseDragListState(m_exercises, m_routine, {}, services.memberList, this);
    m_list = new EditExerciseDragListModel(m_state, false, true, this);
    m_library = new ExerciseLibraryPanelViewModel(libraries, m_state, true, this);
    connect(m_state, &ExerciseDragListState::changed, this, &ExerciseEditorsGalleryState::listChanged);
    AddExercisePopupButtonViewModel::Options menu;
    menu.routine = m_routine;
    menu.options = {QStringLiteral("select_from_presets"), QStringLiteral("base"), QStringLiteral("superset"),
                    QStringLiteral("warmup"), QStringLiteral("select_template")};
    m_menu = new AddExercisePopupButtonViewModel(std::move(menu), services.addMenu,
                                                 [this](const DragListExercise &exercise) { (void)m_state->addExercise(exercise); }, this);
}

ExerciseEditorsGalleryState::~ExerciseEditorsGalleryState()
{
    // The list's views and state go before the sample list they point into, and before the dialogs, whose
    // closing settles the editors they wait for.
    delete m_menu;
    delete m_library;
    delete m_list;
    delete m_state;
    delete m_stack;
}

void ExerciseEditorsGalleryState::openBaseEditor() { (void)m_state->editExercise({0}); }

void ExerciseEditorsGalleryState::openSupersetEditor() { (void)m_state->editExercise({2}); }

void ExerciseEditorsGalleryState::openAlternativesEditor() { (void)m_state->editExercise({3}); }

namespace {

QString galleryListText(const ExerciseRoutineList &list)
{
    QStringList names;
    for (const auto &item : list) {
        QString name = QString::fromStdString(item->name);
        if (auto *superset = item.as<SupersetExerciseRoutine>())
            name += "[" + galleryListText(superset->exercises) + "]";
        else if (auto *group = item.as<AlternativesExerciseRoutine>())
            name += "[" + galleryListText(group->exercises) + "]";
        names.append(name);
    }
    return names.join(',');
}

} // namespace

QString ExerciseEditorsGalleryState::listText() const { return galleryListText(m_exercises); }

void ExerciseEditorsGalleryState::expandGroups()
{
    for (int i = 0; i < static_cast<int>(m_exercises.size()); ++i) {
        if (!m_state->isExpanded({i}) && !m_exercises[static_cast<size_t>(i)]->children().empty())
            m_state->toggleExpanded({i});
    }
}

} // namespace movara
