#include "components/pages/create-routine-page/edit-superset-exercise-page.view-model.h"

#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

constexpr qreal kSupersetEditorWideWidth = 1200;

Json supersetEditorJson(const DragListExercise &exercise)
{
    if (const auto *plan = exercise.plan.as<SupersetExerciseRoutine>())
        return plan->toJson();
    if (const auto *log = exercise.log.as<SupersetExerciseWorkout>())
        return log->toJson();
    throw std::runtime_error("Unknown exercise type");
}

/// Brings a performed member's logged sets to the superset's count.
void supersetEditorAlignLog(ExerciseWorkout &member, int64_t count)
{
    const auto wanted = static_cast<size_t>(std::max<int64_t>(0, count));
    for (BaseExerciseWorkout *base : member.getBaseExercises()) {
        const size_t start = base->sets.size();
        if (start > wanted) {
            base->sets.erase(base->sets.begin() + static_cast<std::ptrdiff_t>(wanted), base->sets.end());
        } else {
            for (size_t i = start; i < wanted; ++i)
                base->addSet();
        }
    }
}

} // namespace

EditSupersetExercisePageViewModel::EditSupersetExercisePageViewModel(const DragListExercise &superset, Options options,
                                                                     ExerciseEditorServices services, Close close,
                                                                     QObject *parent)
    : QObject(parent), m_original(superset), m_options(std::move(options)), m_services(std::move(services)),
      m_close(std::move(close))
{
    // The form follows what the superset is edited for: a running workout's, else a routine's.
    const Json json = supersetEditorJson(superset);
    if (dynamic_cast<const Workout *>(m_options.routine.get()))
        m_copy = {{}, SupersetExerciseWorkout::fromJson(json)};
    else
        m_copy = {SupersetExerciseRoutine::fromJson(json), {}};
    if (m_options.isDuplicating) {
        auto *slot = const_cast<Exercise *>(m_copy.get());
        slot->id = generateUniqueId();
        slot->name = exerciseeditors::displayedName(m_copy).toStdString() + " - Copy";
        const std::optional<std::string> uid = m_services.userId ? m_services.userId() : std::nullopt;
        if (auto *plan = m_copy.plan.as<SupersetExerciseRoutine>())
            plan->createdBy = uid;
        else if (auto *log = m_copy.log.as<SupersetExerciseWorkout>())
            log->createdBy = uid;
    }

    ExerciseDragListState::Options listOptions;
    listOptions.isSupersetMember = true;
    listOptions.allowSupersetInAlternatives = true;
    listOptions.allowMergeSuperset = false;
    // Fixed at opening: the member cards go on showing this count while the page is open.
    listOptions.setCountOverride = sets();
    if (auto *plan = m_copy.plan.as<SupersetExerciseRoutine>())
        m_members = new ExerciseDragListState(plan->exercises, m_options.routine, listOptions, m_services.memberList, this);
    else
        m_members = new ExerciseDragListState(m_copy.log.as<SupersetExerciseWorkout>()->exercises, m_options.routine,
                                              listOptions, m_services.memberList, this);
    m_memberRows = new EditExerciseDragListModel(m_members, false, true, this);

    AddExercisePopupButtonViewModel::Options menu;
    menu.routine = m_options.routine;
    menu.options = {QStringLiteral("base")};
    menu.isInSuperset = true;
    menu.setCount = sets();
    m_addMenu = new AddExercisePopupButtonViewModel(std::move(menu), m_services.addMenu,
                                                    [this](const DragListExercise &exercise) {
                                                        // Through the list state, so its views rebuild.
                                                        (void)m_members->addExercise(exercise);
                                                    },
                                                    this);
}

EditSupersetExercisePageViewModel::~EditSupersetExercisePageViewModel() = default;

QString EditSupersetExercisePageViewModel::title() const
{
    auto *texts = Texts::instance().editRoutine();
    const bool warmup = m_copy.plan ? m_copy.plan.as<SupersetExerciseRoutine>()->isWarmup.value_or(false)
                                    : m_copy.log.as<SupersetExerciseWorkout>()->isWarmup.value_or(false);
    return warmup ? texts->exerciseEditors()->warmupTitle() : texts->editSupersetExercise()->title();
}

void EditSupersetExercisePageViewModel::setWindowWidth(qreal width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit layoutChanged();
}

bool EditSupersetExercisePageViewModel::isWide() const { return m_windowWidth >= kSupersetEditorWideWidth; }

bool EditSupersetExercisePageViewModel::showInternalTemplateTitle() const
{
    return m_options.showInternalTemplateTitle && m_copy.plan;
}

QString EditSupersetExercisePageViewModel::internalTemplateTitle() const
{
    return QString::fromStdString(m_copy.get()->internalTemplateTitle.value_or(std::string()));
}

QString EditSupersetExercisePageViewModel::invalidExercisesText() const
{
    return Texts::instance().editRoutine()->editSupersetExercise()->invalidExercises();
}

QString EditSupersetExercisePageViewModel::name() const { return exerciseeditors::displayedName(m_copy); }

std::optional<int64_t> EditSupersetExercisePageViewModel::sets() const
{
    if (const auto *plan = m_copy.plan.as<SupersetExerciseRoutine>())
        return plan->sets;
    return m_copy.log.as<SupersetExerciseWorkout>()->sets;
}

QString EditSupersetExercisePageViewModel::setsText() const
{
    const auto count = sets();
    return count ? QString::number(*count) : QString();
}

bool EditSupersetExercisePageViewModel::hasChanges() const
{
    return !exerciseeditors::isSameEditedExercise(m_copy, m_original);
}

void EditSupersetExercisePageViewModel::setName(const QString &name)
{
    const_cast<Exercise *>(m_copy.get())->name = name.toStdString();
}

void EditSupersetExercisePageViewModel::setInternalTemplateTitle(const QString &title)
{
    const_cast<Exercise *>(m_copy.get())->internalTemplateTitle = title.toStdString();
}

void EditSupersetExercisePageViewModel::setSets(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    const std::optional<int64_t> count = ok ? std::optional<int64_t>(value) : std::nullopt;
    if (auto *plan = m_copy.plan.as<SupersetExerciseRoutine>()) {
        plan->sets = count;
        // Plan members follow at once; performed members keep their logged sets until the save.
        for (auto &member : plan->exercises)
            member->sets = count;
    } else {
        m_copy.log.as<SupersetExerciseWorkout>()->sets = count;
    }
    m_addMenu->setSetCount(count);
    m_members->notifyListeners();
}

void EditSupersetExercisePageViewModel::finish(std::optional<DragListExercise> result)
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_close)
        m_close(std::move(result));
}

void EditSupersetExercisePageViewModel::onSave()
{
    if (m_closed)
        return;
    auto *texts = Texts::instance().editRoutine()->editSupersetExercise();
    m_nameError = m_copy.get()->name.empty() ? texts->exerciseName()->error() : QString();
    m_setsError = sets() ? QString() : texts->exerciseSets()->error();
    if (!m_nameError.isEmpty() || !m_setsError.isEmpty()) {
        emit errorsChanged();
        return;
    }
    const size_t memberCount = m_copy.plan ? m_copy.plan.as<SupersetExerciseRoutine>()->exercises.size()
                                           : m_copy.log.as<SupersetExerciseWorkout>()->exercises.size();
    if (memberCount < 2) {
        m_showInvalidExercises = true;
        emit errorsChanged();
        return;
    }
    emit errorsChanged();
    if (auto *plan = m_copy.plan.as<SupersetExerciseRoutine>()) {
        for (auto &member : plan->exercises)
            member->sets = plan->sets;
    } else if (auto *log = m_copy.log.as<SupersetExerciseWorkout>(); log->sets) {
        for (auto &member : log->exercises)
            supersetEditorAlignLog(*member, *log->sets);
    }
    finish(m_copy);
}

void EditSupersetExercisePageViewModel::leave()
{
    if (m_closed)
        return;
    exerciseeditors::leaveGroupEditor(this, hasChanges(), m_services,
                                      Texts::instance().editRoutine()->editSupersetExercise()->returnWithoutSaving(),
                                      [this] { finish(std::nullopt); });
}

} // namespace movara
