#include "components/pages/create-routine-page/edit-base-exercise-main-page.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-required-input.view-model.h"
#include "components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

/// Wide windows show the editor in two columns.
constexpr qreal kEditorWideWidth = 1200;

} // namespace

EditBaseExerciseMainPageViewModel::EditBaseExerciseMainPageViewModel(const DragListExercise &exercise, Options options,
                                                                     ExerciseEditorServices services, Close close,
                                                                     QObject *parent)
    : QObject(parent), m_original(exercise), m_options(options), m_services(std::move(services)), m_close(std::move(close)),
      m_copy(std::make_shared<DragListExercise>(exerciseeditors::copyOf(exercise)))
{
    // Read back through the kind's own reader: the plain reader would turn a challenge or an interval
    // exercise into a plain one and lose its challenge on save. The reader also builds a missing behaviour
    // and moves legacy media into an attachment.
    ExercisePreset *copy = preset();
    if (!copy)
        throw std::runtime_error("Unknown exercise type");
    if (!copy->presetId)
        copy->presetId = generateUniqueId();
    if (m_options.isDuplicating) {
        Exercise *slot = const_cast<Exercise *>(m_copy->get());
        slot->id = generateUniqueId();
        slot->name = exerciseeditors::displayedName(*m_copy).toStdString() + " - Copy";
        copy->createdBy = m_services.userId ? m_services.userId() : std::nullopt;
    }
    if (m_services.fetchPrescriptions)
        m_services.fetchPrescriptions();
    makeInputs();
}

EditBaseExerciseMainPageViewModel::~EditBaseExerciseMainPageViewModel() = default;

ExercisePreset *EditBaseExerciseMainPageViewModel::preset() const
{
    if (m_copy->plan)
        return m_copy->plan.as<BaseExerciseRoutine>();
    return m_copy->log.as<BaseExerciseWorkout>();
}

QString EditBaseExerciseMainPageViewModel::title() const
{
    auto *texts = Texts::instance().editRoutine();
    return m_options.isEditing ? texts->editExercise() : texts->addExercise();
}

void EditBaseExerciseMainPageViewModel::setWindowWidth(qreal width)
{
    if (width == m_windowWidth)
        return;
    const bool shown = showProgressions();
    m_windowWidth = width;
    emit layoutChanged();
    if (showProgressions() != shown)
        emit progressionsShownChanged();
}

bool EditBaseExerciseMainPageViewModel::showProgressions() const
{
    return (m_progressions && !m_progressions->isEmpty()) || (isWide() && m_services.isCoachingPlatform);
}

bool EditBaseExerciseMainPageViewModel::isWide() const { return m_windowWidth >= kEditorWideWidth; }

void EditBaseExerciseMainPageViewModel::makeInputs()
{
    for (QObject *old : std::initializer_list<QObject *>{m_required, m_config, m_info, m_prescription, m_progressions}) {
        if (old)
            old->deleteLater();
    }
    // The inputs share the copy: they point into the exercise that the holder keeps alive.
    std::shared_ptr<ExercisePreset> shared(m_copy, preset());
    EditBaseExerciseRequiredInputViewModel::Services required;
    required.getPreset = m_services.getPreset;
    required.followPresets = m_services.followPresets;
    required.switchPreset = [this] { switchPreset(); };
    // A workout-form exercise never has an internal template name.
    m_required = new EditBaseExerciseRequiredInputViewModel(shared, m_options.showInternalTemplateTitle && m_copy->plan,
                                                            std::move(required), this);
    m_config = new EditExercisePresetConfigViewModel(shared, false, [this] { emit inputsChanged(); }, this);
    m_info = new EditBaseExerciseInfoInputViewModel(shared, false, m_services.isDevUser, this);
    m_progressions = new EditBaseExerciseProgressionInputViewModel(shared, m_services.editProgression, this);
    connect(m_progressions, &EditBaseExerciseProgressionInputViewModel::countChanged, this,
            &EditBaseExerciseMainPageViewModel::progressionsShownChanged);

    ExercisePreset *copy = preset();
    if (!copy->behavior)
        copy->behavior = ExerciseBehavior();
    PrescriptionFormSetup setup = m_services.prescription;
    setup.behavior = &*copy->behavior;
    setup.exercise = {m_copy->plan.as<BaseExerciseRoutine>(), m_copy->log.as<BaseExerciseWorkout>()};
    setup.isInSuperset = m_options.isInSuperset;
    setup.isInCircuit = m_options.isCircuit;
    setup.groupSetCount = m_options.rounds;
    setup.showPrescriptionSelector = static_cast<bool>(setup.makeSelector);
    m_prescription = new PrescriptionFormViewModel(std::move(setup), this);
    emit inputsChanged();
    emit progressionsShownChanged();
}

bool EditBaseExerciseMainPageViewModel::hasChanges() const
{
    return !exerciseeditors::isSameEditedExercise(*m_copy, m_original);
}

void EditBaseExerciseMainPageViewModel::finish(std::optional<DragListExercise> result)
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_close)
        m_close(std::move(result));
}

void EditBaseExerciseMainPageViewModel::onSave()
{
    if (m_closed || !m_required->validate())
        return;
    finish(*m_copy);
}

void EditBaseExerciseMainPageViewModel::leave()
{
    if (m_closed)
        return;
    if (!hasChanges()) {
        finish(*m_copy);
        return;
    }
    if (!m_services.askUnsavedChanges)
        return;
    whenDone(
        this, m_services.askUnsavedChanges(),
        [this](const std::optional<bool> &save) {
            if (!save)
                return;
            if (!*save) {
                finish(std::nullopt);
                return;
            }
            // The dialog's Save checks the name as the check mark does: an empty name is never saved.
            onSave();
        },
        [](const std::exception &error) { log().warning(std::string("The unsaved changes question failed: ") + error.what()); });
}

void EditBaseExerciseMainPageViewModel::switchPreset()
{
    if (!m_services.pickPreset || !m_services.applyPreset)
        return;
    whenDone(
        this, m_services.pickPreset(),
        [this](const std::shared_ptr<const ExercisePreset> &picked) {
            if (!picked)
                return;
            whenDone(
                this, m_services.applyPreset(*m_copy, picked),
                [this](const DragListExercise &applied) {
                    // Written into the copy's own record: the inputs point into it, and a challenge or an
                    // interval exercise keeps its kind and its own fields through the switch.
                    if (m_copy->plan && applied.plan)
                        static_cast<BaseExerciseRoutine &>(*m_copy->plan.as<BaseExerciseRoutine>()) =
                            *applied.plan.as<BaseExerciseRoutine>();
                    else if (m_copy->log && applied.log)
                        static_cast<BaseExerciseWorkout &>(*m_copy->log.as<BaseExerciseWorkout>()) =
                            *applied.log.as<BaseExerciseWorkout>();
                    makeInputs();
                },
                [](const std::exception &error) { log().warning(std::string("Switching the preset failed: ") + error.what()); });
        },
        [](const std::exception &error) { log().warning(std::string("The preset picker failed: ") + error.what()); });
}

} // namespace movara
