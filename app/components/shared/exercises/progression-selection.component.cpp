#include "components/shared/exercises/progression-selection.component.h"

#include "auto_router/navigation-shortcuts.h"
#include "blocs/schedule.state.h"
#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"
#include "components/shared/exercises/exercise-family.h"
#include "models/services/model-services.h"

#include <cmath>

namespace movara {

namespace {

QString progressionSelectionText(const std::optional<std::string> &text)
{
    return QString::fromStdString(text.value_or(""));
}

template <typename T>
const T *progressionSelectionEntry(const std::optional<json::OrderedMap<T>> &map, const std::string &key)
{
    if (!map)
        return nullptr;
    for (const auto &[entryKey, value] : *map) {
        if (entryKey == key)
            return &value;
    }
    return nullptr;
}

} // namespace

QUrl progressionPlaceholderImage()
{
    return QUrl(QStringLiteral("qrc:/assets/images/rings.JPG"));
}

JourneyStatusPill JourneyStatusPill::of(std::optional<double> progress)
{
    JourneyStatusPill pill;
    if (!progress || !(*progress > 0))
        return pill;
    pill.visible = true;
    pill.fill = std::min(*progress, 1.0);
    pill.complete = *progress >= 1;
    // Cut, not rounded: 0.999 is not mastered and must not read 100%. The small allowance keeps products
    // such as 0.57 * 100 = 56.99999 at the percentage they stand for.
    pill.text = QString::number(static_cast<int64_t>(std::floor(*progress * 100 + 1e-9))) + QStringLiteral("%");
    return pill;
}

QVariantList ProgressionSelectionLook::itemList() const
{
    QVariantList list;
    for (const ProgressionItemLook &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

template <typename Family>
std::optional<double> journeyExerciseStatusProgress(const BaseExercise<Family> &exercise, const std::string &progressionId,
                                                    const Schedule *personalProgram)
{
    if (!personalProgram || !exercise.journeyGoalIds || exercise.journeyGoalIds->empty())
        return std::nullopt;
    const GoalJourney *journey = progressionSelectionEntry(personalProgram->goalJourneys, exercise.journeyGoalIds->front());
    if (!journey)
        return std::nullopt;
    const GoalJourneyItem *item = progressionSelectionEntry(journey->exercises, exercise.id);
    if (!item || !item->progressions)
        return std::nullopt;
    for (const GoalJourneyItem &step : *item->progressions) {
        if (step.id == progressionId)
            return step.current;
    }
    return std::nullopt;
}

template <typename Family>
ProgressionSelectionLook progressionSelection(BaseExercise<Family> &exercise, const std::string &selectedProgressionId,
                                              const Schedule *personalProgram)
{
    ProgressionSelectionLook look;
    if (!exercise.progressions && exercise.isWeighted == false)
        return look;
    look.visible = true;
    look.title = QString::fromStdString(exercise.localizedName());
    if (exercise.progressionScheme == "sequential")
        look.headerText = QString::fromStdString(services::text("routine.progressionSelection.masterAllProgressionsInOrder"));
    else if (exercise.behavior)
        look.headerText = QString::fromStdString(
            getRepRangeSummary(*exercise.behavior, static_cast<typename ExerciseFamily<Family>::Base &>(exercise)));

    const std::optional<std::string> mainEquipment =
        exercise.equipment && !exercise.equipment->empty() ? std::optional(exercise.equipment->front()) : std::nullopt;
    for (const ValuePtr<Progression> &entry : exercise.progressions.value_or(std::vector<ValuePtr<Progression>>{})) {
        if (!entry)
            continue;
        const Progression &progression = *entry;
        ProgressionItemLook item;
        item.id = QString::fromStdString(progression.id);
        item.name = QString::fromStdString(progression.localizedName());
        item.path = progressionSelectionText(progression.progressionPath);
        if (progression.behavior)
            item.prescription =
                progressionSelectionText(getRepRangeAndIntensityString(*progression.behavior, progression.getMetric()));
        item.hint = progressionSelectionText(progression.hint);
        for (const std::string &name : progression.equipment.value_or(std::vector<std::string>{})) {
            if (name != mainEquipment)
                item.equipmentChips.append(QString::fromStdString(name));
        }
        const auto thumbnail = progression.thumbnailAnimation();
        item.thumbnail = thumbnail && !thumbnail->empty() ? QUrl(QString::fromStdString(*thumbnail))
                                                          : progressionPlaceholderImage();
        item.selected = !selectedProgressionId.empty() && progression.id == selectedProgressionId;
        item.showTutor = progression.presetId.has_value() || progression.parentPresetId.has_value();
        item.pill = JourneyStatusPill::of(journeyExerciseStatusProgress(exercise, progression.id, personalProgram));
        look.items.push_back(std::move(item));
    }
    return look;
}

template std::optional<double> journeyExerciseStatusProgress(const BaseExercise<ExerciseRoutine> &, const std::string &,
                                                             const Schedule *);
template std::optional<double> journeyExerciseStatusProgress(const BaseExercise<ExerciseWorkout> &, const std::string &,
                                                             const Schedule *);
template ProgressionSelectionLook progressionSelection(BaseExercise<ExerciseRoutine> &, const std::string &, const Schedule *);
template ProgressionSelectionLook progressionSelection(BaseExercise<ExerciseWorkout> &, const std::string &, const Schedule *);

ProgressionSelectionViewModel::ProgressionSelectionViewModel(QObject *parent)
    : QObject(parent), m_personalProgram(&ProgressionSelectionViewModel::cachedPersonalProgram)
{
}

SchedulePtr ProgressionSelectionViewModel::cachedPersonalProgram()
{
    const ScheduleStatusState *schedules = ScheduleStatusState::Instance::find();
    return schedules ? schedules->getScheduleStatusSync(Schedule::kPersonalProgramId) : nullptr;
}

void ProgressionSelectionViewModel::setExercise(const ExerciseHandle &exercise)
{
    m_exercise = exercise;
    refresh();
}

void ProgressionSelectionViewModel::setSelectedProgressionId(const QString &id)
{
    if (id == m_selectedProgressionId)
        return;
    m_selectedProgressionId = id;
    refresh();
}

void ProgressionSelectionViewModel::setActions(ExerciseViewActions *actions)
{
    if (actions == m_actions)
        return;
    m_actions = actions;
    emit actionsChanged();
}

void ProgressionSelectionViewModel::setPersonalProgram(PersonalProgram personalProgram)
{
    m_personalProgram = std::move(personalProgram);
    refresh();
}

void ProgressionSelectionViewModel::refresh()
{
    const SchedulePtr program = m_personalProgram ? m_personalProgram() : nullptr;
    const std::string selected = m_selectedProgressionId.toStdString();
    m_look = m_exercise.visit(
        [&](auto &slot) {
            auto *base = dynamic_cast<typename ExerciseFamily<std::decay_t<decltype(slot)>>::Base *>(&slot);
            return base ? progressionSelection(*base, selected, program.get()) : ProgressionSelectionLook();
        },
        ProgressionSelectionLook());
    emit lookChanged();
}

void ProgressionSelectionViewModel::openPrescriptionExplanation()
{
    if (m_actions)
        m_actions->openPrescriptionExplanation(m_exercise);
}

void ProgressionSelectionViewModel::openTutor(const QString &progressionId)
{
    if (m_actions)
        m_actions->openProgressionTutor(m_exercise, progressionId);
}

} // namespace movara
