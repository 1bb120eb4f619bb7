#include "components/pages/create-routine-page/edit-alternative-exercise-page.view-model.h"

#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/shared/nested-reorderable-exercise-list.component.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

EditAlternativeExercisePageViewModel::EditAlternativeExercisePageViewModel(const DragListExercise &group, Options options,
                                                                           ExerciseEditorServices services, Close close,
                                                                           QObject *parent)
    : QObject(parent), m_original(group), m_options(std::move(options)), m_services(std::move(services)),
      m_close(std::move(close))
{
    // The copy keeps the group's own form, whatever it is edited for.
    if (const auto *plan = group.plan.as<AlternativesExerciseRoutine>())
        m_copy = {AlternativesExerciseRoutine::fromJson(plan->toJson()), {}};
    else if (const auto *log = group.log.as<AlternativesExerciseWorkout>())
        m_copy = {{}, AlternativesExerciseWorkout::fromJson(log->toJson())};
    else
        throw std::runtime_error("Unknown exercise type");
    if (m_options.isDuplicating) {
        auto *slot = const_cast<Exercise *>(m_copy.get());
        slot->id = generateUniqueId();
        slot->name = exerciseeditors::displayedName(m_copy).toStdString() + " - Copy";
        const std::optional<std::string> uid = m_services.userId ? m_services.userId() : std::nullopt;
        if (auto *plan = m_copy.plan.as<AlternativesExerciseRoutine>())
            plan->createdBy = uid;
        else
            m_copy.log.as<AlternativesExerciseWorkout>()->createdBy = uid;
    }

    const auto routine = std::dynamic_pointer_cast<const Routine>(m_options.routine);
    if (auto *plan = m_copy.plan.as<AlternativesExerciseRoutine>())
        m_members = new NestedReorderableExerciseListModel(plan->exercises, routine, m_services.nestedList, this);
    else
        m_members = new NestedReorderableExerciseListModel(m_copy.log.as<AlternativesExerciseWorkout>()->exercises, routine,
                                                           m_services.nestedList, this);

    AddExercisePopupButtonViewModel::Options menu;
    menu.routine = m_options.routine;
    menu.options = {QStringLiteral("base")};
    if (m_options.allowSupersets)
        menu.options.append(QStringLiteral("superset"));
    menu.options.append(QStringLiteral("warmup"));
    m_addMenu = new AddExercisePopupButtonViewModel(std::move(menu), m_services.addMenu,
                                                    [this](const DragListExercise &exercise) {
                                                        if (auto *plan = m_copy.plan.as<AlternativesExerciseRoutine>()) {
                                                            if (exercise.plan)
                                                                plan->exercises.push_back(exercise.plan);
                                                        } else if (exercise.log) {
                                                            m_copy.log.as<AlternativesExerciseWorkout>()->exercises.push_back(exercise.log);
                                                        }
                                                        m_members->rebuild();
                                                    },
                                                    this);
}

EditAlternativeExercisePageViewModel::~EditAlternativeExercisePageViewModel() = default;

QString EditAlternativeExercisePageViewModel::invalidExercisesText() const
{
    return Texts::instance().editRoutine()->editAlternativeExercise()->invalidExercises();
}

QString EditAlternativeExercisePageViewModel::name() const { return exerciseeditors::displayedName(m_copy); }

size_t EditAlternativeExercisePageViewModel::memberCount() const
{
    if (const auto *plan = m_copy.plan.as<AlternativesExerciseRoutine>())
        return plan->exercises.size();
    return m_copy.log.as<AlternativesExerciseWorkout>()->exercises.size();
}

bool EditAlternativeExercisePageViewModel::hasChanges() const
{
    return !exerciseeditors::isSameEditedExercise(m_copy, m_original);
}

void EditAlternativeExercisePageViewModel::setName(const QString &name)
{
    const_cast<Exercise *>(m_copy.get())->name = name.toStdString();
}

void EditAlternativeExercisePageViewModel::finish(std::optional<DragListExercise> result)
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_close)
        m_close(std::move(result));
}

void EditAlternativeExercisePageViewModel::onSave()
{
    if (m_closed)
        return;
    auto *texts = Texts::instance().editRoutine()->editAlternativeExercise();
    m_nameError = m_copy.get()->name.empty() ? texts->exerciseName()->error() : QString();
    if (!m_nameError.isEmpty()) {
        emit errorsChanged();
        return;
    }
    if (memberCount() < 2) {
        m_showInvalidExercises = true;
        emit errorsChanged();
        return;
    }
    emit errorsChanged();
    finish(m_copy);
}

void EditAlternativeExercisePageViewModel::leave()
{
    if (m_closed)
        return;
    exerciseeditors::leaveGroupEditor(this, hasChanges(), m_services,
                                      Texts::instance().editRoutine()->editAlternativeExercise()->returnWithoutSaving(),
                                      [this] { finish(std::nullopt); });
}

} // namespace movara
