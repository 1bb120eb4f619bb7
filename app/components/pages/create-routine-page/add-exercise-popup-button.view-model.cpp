#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QVariantMap>

#include <stdexcept>

namespace movara {

namespace {

struct AddMenuEntry {
    const char *key;
    QString label;
    QString helpTitle;
    QString helpText;
};

/// Every entry in the order the menu shows them.
std::vector<AddMenuEntry> addMenuEntries()
{
    auto *texts = Texts::instance().editRoutine();
    auto *button = texts->addExerciseButton();
    auto *editors = texts->exerciseEditors();
    return {
        {"select_from_presets", editors->selectFromPresets()->label(), editors->selectFromPresets()->title(),
         editors->selectFromPresets()->message()},
        {"base", button->basicExercise()->label(), button->basicExercise()->explanation()->title(),
         button->basicExercise()->explanation()->message()},
        {"superset", button->superset()->label(), button->superset()->explanation()->title(),
         button->superset()->explanation()->message()},
        {"select_template", editors->selectTemplate()->label(), editors->selectTemplate()->title(),
         editors->selectTemplate()->message()},
        {"warmup", button->warmupExercise()->label(), button->warmupExercise()->explanation()->title(),
         button->warmupExercise()->explanation()->message()},
    };
}

/// The picked exercise in the workout's performed form.
DragListExercise addMenuToWorkout(const DragListExercise &picked, const Workout &workout)
{
    if (picked.log)
        return picked;
    ValuePtr<ExerciseRoutine> plan = picked.plan;
    if (!plan)
        throw std::runtime_error("Unsupported exercise type");
    if (auto *base = plan.as<BaseExerciseRoutine>())
        return {{}, BaseExerciseWorkout::fromExerciseRoutine(*base, workout)};
    if (auto *superset = plan.as<SupersetExerciseRoutine>())
        return {{}, SupersetExerciseWorkout::fromExerciseRoutine(*superset, workout)};
    if (auto *alternatives = plan.as<AlternativesExerciseRoutine>())
        return {{}, AlternativesExerciseWorkout::fromExerciseRoutine(*alternatives, workout)};
    throw std::runtime_error("Unsupported exercise type");
}

} // namespace

AddExercisePopupButtonViewModel::AddExercisePopupButtonViewModel(Options options, AddExerciseMenuServices services, OnAdd onAdd,
                                                                 QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_services(std::move(services)), m_onAdd(std::move(onAdd))
{
}

QStringList AddExercisePopupButtonViewModel::shownKeys() const
{
    QStringList keys;
    for (const AddMenuEntry &entry : addMenuEntries()) {
        const QString key = QString::fromLatin1(entry.key);
        if (!m_options.options.contains(key))
            continue;
        if (key == QLatin1String("select_from_presets") && !m_services.isCoachingPlatform)
            continue;
        // The template page exists only where template dialogs can be opened.
        if (key == QLatin1String("select_template") && (!m_services.exerciseTemplatesEnabled || !m_services.selectTemplate))
            continue;
        keys.append(key);
    }
    return keys;
}

QVariantList AddExercisePopupButtonViewModel::entries() const
{
    const QStringList keys = shownKeys();
    QVariantList out;
    for (const AddMenuEntry &entry : addMenuEntries()) {
        if (!keys.contains(QString::fromLatin1(entry.key)))
            continue;
        out.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(entry.key)},
                               {QStringLiteral("label"), entry.label},
                               {QStringLiteral("helpTitle"), entry.helpTitle},
                               {QStringLiteral("helpText"), entry.helpText}});
    }
    return out;
}

void AddExercisePopupButtonViewModel::showHelp(const QString &key)
{
    for (const AddMenuEntry &entry : addMenuEntries()) {
        if (key == QLatin1String(entry.key) && m_services.showHelp)
            m_services.showHelp(entry.helpTitle, entry.helpText);
    }
}

bool AddExercisePopupButtonViewModel::isWorkout() const { return dynamic_cast<const Workout *>(m_options.routine.get()) != nullptr; }

void AddExercisePopupButtonViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void AddExercisePopupButtonViewModel::select(const QString &key)
{
    if (m_busy || !shownKeys().contains(key))
        return;
    try {
        if (key == QLatin1String("base"))
            runBase();
        else if (key == QLatin1String("superset"))
            runSuperset(false);
        else if (key == QLatin1String("warmup"))
            runSuperset(true);
        else if (key == QLatin1String("select_from_presets") && m_services.selectSavedExercise)
            runPicked(m_services.selectSavedExercise());
        else if (key == QLatin1String("select_template") && m_services.selectTemplate)
            runPicked(m_services.selectTemplate());
    } catch (const std::exception &error) {
        fail(error);
    }
}

void AddExercisePopupButtonViewModel::fail(const std::exception &error)
{
    setBusy(false);
    const QString message = Texts::instance().editRoutine()->exerciseEditors()->errorCreating();
    log().severe(message.toStdString() + " " + error.what());
    if (m_services.showError)
        m_services.showError(message);
}

void AddExercisePopupButtonViewModel::runBase()
{
    if (!m_services.selectExercise || !m_services.openEditor)
        return;
    setBusy(true);
    whenDone(
        this, m_services.selectExercise(),
        [this](const std::optional<AddExerciseMenuServices::NewExerciseChoice> &choice) {
            if (!choice) {
                setBusy(false);
                return;
            }
            DragListExercise blank = isWorkout() ? DragListExercise{{}, BaseExerciseWorkout()} : DragListExercise{BaseExerciseRoutine(), {}};
            QFuture<DragListExercise> filled;
            if (choice->preset && m_services.applyPreset) {
                filled = m_services.applyPreset(blank, choice->preset);
            } else {
                const_cast<Exercise *>(blank.get())->name = choice->name.toStdString();
                filled = QtFuture::makeReadyFuture(blank);
            }
            whenDone(
                this, filled,
                [this](const DragListExercise &exercise) {
                    DragListEditorRequest request;
                    request.page = DragListEditorRequest::Page::baseExercise;
                    request.exercise = exercise;
                    request.routine = m_options.routine;
                    request.isEditing = false;
                    request.isCircuit = m_options.routine && m_options.routine->workoutType == WorkoutType::CIRCUIT;
                    request.setCount = m_options.setCount ? m_options.setCount
                                                          : (m_options.routine ? m_options.routine->rounds : std::nullopt);
                    request.isInSuperset = m_options.isInSuperset;
                    request.showInternalTemplateTitle = m_options.isTemplate;
                    runPicked(m_services.openEditor(request));
                },
                [this](const std::exception &error) { fail(error); });
        },
        [this](const std::exception &error) { fail(error); });
}

void AddExercisePopupButtonViewModel::runSuperset(bool warmup)
{
    if (!m_services.openEditor)
        return;
    DragListEditorRequest request;
    request.page = DragListEditorRequest::Page::superset;
    request.showInternalTemplateTitle = m_options.isTemplate;
    if (isWorkout()) {
        SupersetExerciseWorkout superset;
        if (warmup) {
            superset.isWarmup = true;
            superset.sets = 1;
        }
        request.exercise = {{}, std::move(superset)};
    } else {
        SupersetExerciseRoutine superset;
        if (warmup) {
            superset.isWarmup = true;
            superset.sets = 1;
        }
        request.exercise = {std::move(superset), {}};
    }
    // A warm-up block is edited without its routine.
    request.routine = warmup ? nullptr : m_options.routine;
    setBusy(true);
    whenDone(
        this, m_services.openEditor(request),
        [this](const std::optional<DragListExercise> &saved) {
            setBusy(false);
            if (saved && m_onAdd)
                m_onAdd(*saved);
        },
        [this](const std::exception &error) { fail(error); });
}

void AddExercisePopupButtonViewModel::runPicked(QFuture<std::optional<DragListExercise>> picked)
{
    setBusy(true);
    whenDone(
        this, picked,
        [this](const std::optional<DragListExercise> &exercise) {
            setBusy(false);
            if (!exercise)
                return;
            try {
                hand(*exercise);
            } catch (const std::exception &error) {
                fail(error);
            }
        },
        [this](const std::exception &error) { fail(error); });
}

void AddExercisePopupButtonViewModel::hand(DragListExercise exercise)
{
    if (m_options.routine) {
        if (const auto *workout = dynamic_cast<const Workout *>(m_options.routine.get()))
            exercise = addMenuToWorkout(exercise, *workout);
        else if (!dynamic_cast<const Routine *>(m_options.routine.get()))
            throw std::runtime_error("Unknown routine type");
    }
    if (m_options.setCount && exercise.plan) {
        if (auto *base = exercise.plan.as<BaseExerciseRoutine>())
            base->sets = m_options.setCount;
    }
    if (m_onAdd)
        m_onAdd(exercise);
}

} // namespace movara
