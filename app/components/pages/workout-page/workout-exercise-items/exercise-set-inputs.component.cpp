#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.component.h"

#include "components/pages/workout-page/workout-exercise-items/set-input-view.component.h"
#include "components/shared/personal-records/set-pr-labels.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"
#include "utils/app-settings.h"
#include "utils/progressive-overload-assistant.h"
#include "utils/utils.h"

#include <QLocale>
#include <QPointer>

#include <set>

namespace movara {

namespace {

const QStringList &setInputsRirScale()
{
    static const QStringList scale = {"0-1", "1-2", "2-3", "3-5", "5+"};
    return scale;
}

} // namespace

ExerciseSetInputs::ExerciseSetInputs(BaseExercisePlayer &player, AppSettings &settings, int64_t index,
                                     std::unique_ptr<ITickSource> weightTimer, std::unique_ptr<ITickSource> settleTimer)
    : m_player(player), m_settings(settings), m_index(index), m_weightTimer(std::move(weightTimer)),
      m_settleTimer(std::move(settleTimer)), m_hints(player, settings)
{
}

ExerciseSetInputs::~ExerciseSetInputs()
{
    if (m_weightTimer)
        m_weightTimer->stop();
    if (m_settleTimer)
        m_settleTimer->stop();
}

BaseExerciseWorkout &ExerciseSetInputs::exercise() const
{
    return m_player.baseExercise();
}

ExerciseSet *ExerciseSetInputs::set() const
{
    auto &sets = exercise().sets;
    return m_index >= 0 && m_index < static_cast<int64_t>(sets.size()) ? &sets[static_cast<size_t>(m_index)] : nullptr;
}

QString ExerciseSetInputs::heading() const
{
    const ExerciseSet *shown = set();
    if (shown && (shown->isLeft == true || shown->isRight == true)) {
        const int64_t number = exercise().getUnilateralCorrectedSetIndex(m_index) + 1;
        const auto *player = Texts::instance().workout()->baseExercisePlayer();
        return Texts::instance().workout()->setInput()->unilateralSetHeading(
            int(number), shown->isLeft == true ? player->left() : player->right());
    }
    return Texts::instance().workout()->setInput()->setHeading(int(m_index + 1));
}

namespace {

/// Whether the set counts as done, read without ExerciseSet::isCompleted's clearing of its marks.
bool isDone(const ExerciseSet &set)
{
    return (set.reps.value_or(0) > 0 || set.timestamp) && !set.isAutoFilled.value_or(false);
}

} // namespace

bool ExerciseSetInputs::isAtCurrentIndex() const
{
    return m_index == m_player.currentSetIndex();
}

bool ExerciseSetInputs::isCurrentSet() const
{
    return m_player.isCurrentPlayer() && isAtCurrentIndex() && m_player.playerState().isSetRunning();
}

bool ExerciseSetInputs::isActive() const
{
    if (!isCurrentSet())
        return false;
    const auto state = m_player.playerState().exerciseState();
    return state == ExerciseState::Exercising || state == ExerciseState::Static || state == ExerciseState::Hold
        || state == ExerciseState::HoldDown || state == ExerciseState::Negative || state == ExerciseState::Positive;
}

QString ExerciseSetInputs::chipFill() const
{
    if (isCurrentSet())
        return QStringLiteral("primaryAccent");
    ExerciseSet *shown = set();
    return shown && shown->isCompleted() ? QStringLiteral("success") : QStringLiteral("background05");
}

QString ExerciseSetInputs::background() const
{
    return getSetBackground(set(), m_player.isCurrentPlayer(), isAtCurrentIndex());
}

double ExerciseSetInputs::fullWidth() const
{
    const bool weighted = exercise().getPreset().isWeighted == true;
    const bool intense = exercise().getBehavior(m_index).intensity.has_value();
    return kBaseWidth + (weighted ? kWeightWidth : 0) + (intense ? kIntensityWidth : 0);
}

bool ExerciseSetInputs::isRepInputCompact(double availableWidth) const
{
    return availableWidth < fullWidth();
}

bool ExerciseSetInputs::showsRepInput() const
{
    return m_settings.showRepInput();
}

bool ExerciseSetInputs::showsWeightInput() const
{
    return exercise().getPreset().isWeighted == true && m_settings.showWeightInput();
}

bool ExerciseSetInputs::showsRirInput() const
{
    return exercise().getBehavior(m_index).intensity.has_value() && m_settings.showRIRInput();
}

bool ExerciseSetInputs::showsBandInput() const
{
    return exercise().getPreset().enableBandAssisted == true;
}

QString ExerciseSetInputs::metric() const
{
    const ExerciseBehavior behavior = exercise().getBehavior(m_index);
    if (behavior.repRangeMetric == "Distance")
        return QString::fromStdString(distanceMetric());
    if (behavior.repRangeMetric)
        return QString::fromStdString(*behavior.repRangeMetric);
    return QString::fromStdString(exercise().getPreset().getMetric());
}

std::optional<ExerciseSet> ExerciseSetInputs::previousSet() const
{
    const ExerciseSet *shown = set();
    const auto previous = m_player.previousSets();
    if (!shown || !previous || m_index >= static_cast<int64_t>(previous->size()))
        return std::nullopt;
    const ExerciseSet &before = (*previous)[static_cast<size_t>(m_index)];
    if (before.selectedProgressionId != shown->selectedProgressionId)
        return std::nullopt;
    return before;
}

bool ExerciseSetInputs::showRepRangeLabel() const
{
    if (!getRepRangeAndIntensityString(exercise().getBehavior(m_index), metric().toStdString()))
        return false;
    const ExerciseSet *shown = set();
    const bool recommendationShown = shown && shown->recommendedReps && m_settings.autoFillRecommendations()
        && m_settings.showProgressionRecommendation();
    return !recommendationShown;
}

QString ExerciseSetInputs::progressionName() const
{
    std::set<std::string> levels;
    for (const ExerciseSet &each : exercise().sets) {
        if (each.selectedProgressionId)
            levels.insert(*each.selectedProgressionId);
    }
    const ExerciseSet *shown = set();
    if (levels.size() < 2 || !shown)
        return {};
    const Progression *level = shown->selectedProgressionId ? exercise().getProgressionById(*shown->selectedProgressionId)
                                                            : nullptr;
    if (!level)
        level = exercise().getSelectedProgression();
    return level ? QString::fromStdString(level->localizedName()) : QString();
}

namespace {

QString setInputsPreviousText(BaseExerciseWorkout &exercise, const std::optional<ExerciseSet> &previous)
{
    if (!previous || previous->reps.value_or(0) <= 0)
        return {};
    return QString::fromStdString(setSummaryText(previous->reps, exercise.getPreset().getMetric(),
                                                 exercise.isWeightedExercise(), previous->weightUnit, previous->weight));
}

} // namespace

std::vector<SetHeadingPill> ExerciseSetInputs::headingPills() const
{
    std::vector<SetHeadingPill> pills;
    const bool rangeShown = showRepRangeLabel();
    const ExerciseBehavior behavior = exercise().getBehavior(m_index);
    if (const QString previous = setInputsPreviousText(exercise(), previousSet()); !previous.isEmpty() && !rangeShown)
        pills.push_back({QStringLiteral("history"), previous, QStringLiteral("background05")});
    if (rangeShown) {
        const auto label = getRepRangeAndIntensityString(behavior, metric().toStdString());
        pills.push_back({QString(), QString::fromStdString(label.value_or("")), QStringLiteral("background05")});
    }
    const bool restRuns = m_player.playerState().isResting() && m_player.isCurrentPlayer() && isAtCurrentIndex();
    const QString fill = restRuns ? QStringLiteral("primaryAccent") : QStringLiteral("background05");
    if (behavior.isEmom == true)
        pills.push_back({QStringLiteral("timer"), QString("EMOM %1s").arg(behavior.emomDuration.value_or(60)).toUpper(), fill});
    else
        pills.push_back({QStringLiteral("pause"), QString::fromStdString(exercise().getRestString(m_index)).toUpper(), fill});
    return pills;
}

QString ExerciseSetInputs::previousResultLine() const
{
    if (m_hints.isHintRow(m_index) || !showRepRangeLabel())
        return {};
    return setInputsPreviousText(exercise(), previousSet());
}

QString ExerciseSetInputs::hintText() const
{
    return m_hints.isHintRow(m_index) ? m_hints.text(m_index) : QString();
}

ProgressiveOverloadAssistantHints::Direction ExerciseSetInputs::hintDirection() const
{
    return hintText().isEmpty() ? ProgressiveOverloadAssistantHints::Direction::none : m_hints.direction();
}

QStringList ExerciseSetInputs::prLabels() const
{
    const ExerciseSet *shown = set();
    if (!m_recordsShown || !shown)
        return {};
    return evaluateSetPrLabels(*shown, exercise(), m_records ? &*m_records : nullptr);
}

bool ExerciseSetInputs::showsVideoEdit() const
{
    const ExerciseSet *shown = set();
    return shown && shown->hasVideoAttached();
}

std::vector<SetBandChoice> ExerciseSetInputs::bandChoices() const
{
    const ExerciseSet *shown = set();
    const std::optional<ResistanceBandValue> own = shown ? shown->resistanceBand : std::nullopt;
    std::vector<SetBandChoice> choices;
    for (const ResistanceBandOption *option : bandOptionsInOrder())
        choices.push_back({QString::fromStdString(option->label), option->color, option->value == own, option->value});
    return choices;
}

std::optional<Argb> ExerciseSetInputs::bandColor() const
{
    const ExerciseSet *shown = set();
    if (!shown || !shown->resistanceBand)
        return std::nullopt;
    return bandOption(shown->resistanceBand).color;
}

void ExerciseSetInputs::chooseBand(int choice)
{
    const std::vector<SetBandChoice> choices = bandChoices();
    if (choice < 0 || choice >= static_cast<int>(choices.size()) || !set())
        return;
    m_player.setBandValue(choices[static_cast<size_t>(choice)].value, m_index);
}

navigation::ExerciseSetPageOptions ExerciseSetInputs::notePageOptions(std::shared_ptr<const MessageThread> coachThread) const
{
    navigation::ExerciseSetPageOptions options;
    options.exercise = std::make_shared<const BaseExerciseWorkout>(exercise());
    if (const ExerciseSet *shown = set())
        options.exerciseSet = std::make_shared<const ExerciseSet>(*shown);
    options.messageThread = std::move(coachThread);
    options.isSubmissionPage = false;
    // The page edits a copy: its video comes back into the running set, which may have moved meanwhile.
    options.onSetChanged = [player = QPointer<BaseExercisePlayer>(&m_player)](const ExerciseSet &changed) {
        if (player)
            player->takeSetVideo(changed);
    };
    return options;
}

void ExerciseSetInputs::stop()
{
    m_player.stop();
}

QStringList ExerciseSetInputs::rirChoices() const
{
    QStringList choices = setInputsRirScale();
    const ExerciseSet *shown = set();
    if (shown && shown->intensityValue) {
        const QString own = QString::fromStdString(*shown->intensityValue);
        if (!choices.contains(own))
            choices.append(own);
    }
    return choices;
}

int ExerciseSetInputs::rirIndex() const
{
    const ExerciseSet *shown = set();
    if (!shown || !shown->intensityValue)
        return -1;
    return static_cast<int>(rirChoices().indexOf(QString::fromStdString(*shown->intensityValue)));
}

void ExerciseSetInputs::chooseRir(const QString &choice)
{
    if (ExerciseSet *shown = set()) {
        shown->intensityValue = choice.toStdString();
        m_player.updatePlayerState();
    }
}

QString ExerciseSetInputs::typeReps(const QString &typed)
{
    const QString kept = filterRepInput(typed);
    if (ExerciseSet *shown = set()) {
        const bool wasDone = isDone(*shown);
        m_player.setReps(*shown, repsFromInput(kept));
        repsChanged(wasDone);
    }
    return kept;
}

void ExerciseSetInputs::decreaseReps()
{
    if (ExerciseSet *shown = set()) {
        const bool wasDone = isDone(*shown);
        m_player.decreaseReps(*shown);
        repsChanged(wasDone);
    }
}

void ExerciseSetInputs::increaseReps()
{
    if (ExerciseSet *shown = set()) {
        const bool wasDone = isDone(*shown);
        m_player.increaseReps(*shown);
        repsChanged(wasDone);
    }
}

void ExerciseSetInputs::repsChanged(bool wasDone)
{
    // Only the set the workout stands at moves it on, and not while a set runs: the stop button ends that one.
    const bool current = m_player.isCurrentPlayer() && isAtCurrentIndex() && !m_player.playerState().isSetRunning();
    if (!wasDone && current)
        m_completedByTyping = true;
    settleTypedSet();
}

void ExerciseSetInputs::settleTypedSet()
{
    if (!m_completedByTyping || !m_settleTimer)
        return;
    m_settleTimer->start(kTypedSetSettleMs, [this]() { finishTypedSet(); });
}

bool ExerciseSetInputs::isTypedSetSettling() const
{
    return m_settleTimer && m_settleTimer->isActive();
}

void ExerciseSetInputs::finishTypedSet()
{
    m_settleTimer->stop();
    ExerciseSet *shown = set();
    if (!m_completedByTyping || !shown || !isDone(*shown))
        return;
    // A weighted set whose weight is still to be typed waits for it; the weight's commit asks again.
    if (showsWeightInput() && !shown->weight)
        return;
    if (!m_player.isCurrentPlayer() || !isAtCurrentIndex() || m_player.playerState().isSetRunning()) {
        m_completedByTyping = false;
        return;
    }
    m_completedByTyping = false;
    if (isWeightCommitPending())
        commitWeight();
    m_player.startRestForSet(m_index);
}

QString ExerciseSetInputs::weightUnit() const
{
    return m_settings.useLbs() ? QStringLiteral("lbs") : QStringLiteral("kg");
}

void ExerciseSetInputs::typeWeight(const QString &text)
{
    ExerciseSet *shown = set();
    if (!shown)
        return;
    // A decimal comma reads as the point whatever the language, as on the number pads that offer only one.
    QString plain = text;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    m_pendingWeight = parseDecimalInput(plain, QLocale::c());
    shown->weight = m_pendingWeight;
    shown->weightUnit = weightUnit().toStdString();
    if (m_weightTimer)
        m_weightTimer->start(kWeightCommitMs, [this]() { commitWeight(); });
    settleTypedSet();
}

bool ExerciseSetInputs::isWeightCommitPending() const
{
    return m_weightTimer && m_weightTimer->isActive();
}

void ExerciseSetInputs::commitWeight()
{
    m_weightTimer->stop();
    m_player.setWeight(m_pendingWeight, m_index);
    settleTypedSet();
}

void ExerciseSetInputs::toggleCompleted()
{
    ExerciseSet *shown = set();
    if (!shown)
        return;
    if (shown->timestamp && shown->reps.value_or(0) == 0) {
        shown->timestamp.reset();
        m_player.updatePlayerState();
        return;
    }
    // The tick moves the workout on itself: a set done by typing no longer waits to.
    m_completedByTyping = false;
    if (m_settleTimer)
        m_settleTimer->stop();
    m_player.commitRecommendation(*shown);
    shown->timestamp = services::nowMs();
    shown->isAutoFilled = false;
    shown->isRecommendedWeight = false;
    m_player.startRestForSet(m_index);
    if (m_player.overloadAssistant)
        m_player.overloadAssistant->recalculate();
}

} // namespace movara
