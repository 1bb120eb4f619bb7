#include "components/shared/pose-estimation/current-set-status.view-model.h"

#include "components/shared/exercises/exercise-card.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/counting-phase.h"
#include "players/ml-rep.interpreter.h"
#include "players/player-state.h"
#include "players/pose-estimation.interpreter.h"
#include "utils/utils.h"

#include <QRegularExpression>
#include <algorithm>
#include <QTimer>

namespace movara {

namespace {

std::optional<double> parsedSetNumber(const QString &text)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString setStatusNumberText(double value)
{
    return QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(value));
}

QColor withSetStatusAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

CurrentSetStatusViewModel::Services runningSetStatusServices()
{
    CurrentSetStatusViewModel::Services services;
    PoseEstimationInterpreter *rules = PoseEstimationInterpreter::Instance::find();
    services.player = [rules]() { return rules ? rules->baseExercisePlayer() : nullptr; };
    services.liveRepCount = []() -> std::optional<int64_t> {
        MlRepInterpreter *learned = MlRepInterpreter::Instance::find();
        if (learned && learned->isActiveForCurrentPreset())
            return learned->repsDetected();
        return std::nullopt;
    };
    services.updates = rules ? &rules->status() : nullptr;
    services.singleShot = [](std::chrono::milliseconds delay, std::function<void()> run) {
        QTimer::singleShot(delay, std::move(run));
    };
    return services;
}

} // namespace

CurrentSetStatusViewModel::CurrentSetStatusViewModel(QObject *parent)
    : CurrentSetStatusViewModel(runningSetStatusServices(), parent)
{
}

CurrentSetStatusViewModel::CurrentSetStatusViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_repsFieldText = displayedRepsString();
    m_weightFieldText = displayedWeightString();
    if (m_services.updates)
        m_services.updates->listen(this, [this](bool) { refresh(); });
    followPlayer();
}

void CurrentSetStatusViewModel::followPlayer()
{
    // The player is taken once: a later exercise gets a line of its own with its page.
    if (BaseExercisePlayer *current = player())
        connect(&current->playerState(), &PlayerState::stateChanged, this, [this](bool) { refresh(); });
}

BaseExercisePlayer *CurrentSetStatusViewModel::player() const
{
    return m_services.player ? m_services.player() : nullptr;
}

ExerciseSet *CurrentSetStatusViewModel::currentSet() const
{
    BaseExercisePlayer *current = player();
    return current ? current->baseExercise().getCurrentSet() : nullptr;
}

void CurrentSetStatusViewModel::setIsOverlay(bool value)
{
    if (value == m_isOverlay)
        return;
    m_isOverlay = value;
    emit changed();
}

void CurrentSetStatusViewModel::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    emit changed();
}

QColor CurrentSetStatusViewModel::primaryColor() const
{
    return m_isOverlay ? QColor(Qt::white) : m_textColor;
}

QColor CurrentSetStatusViewModel::secondaryColor() const
{
    return withSetStatusAlpha(primaryColor(), 0.7);
}

QColor CurrentSetStatusViewModel::dividerColor() const
{
    return withSetStatusAlpha(primaryColor(), 0.3);
}

bool CurrentSetStatusViewModel::isActivePhase() const
{
    BaseExercisePlayer *current = player();
    return current && isCountingPhase(current->playerState().exerciseState());
}

QString CurrentSetStatusViewModel::displayedRepsString() const
{
    std::optional<double> value;
    if (isActivePhase()) {
        const std::optional<int64_t> live = m_services.liveRepCount ? m_services.liveRepCount() : std::nullopt;
        value = static_cast<double>(live.value_or(0));
    } else if (const ExerciseSet *set = currentSet()) {
        value = set->reps;
        if (!value && set->isAutoFilled == true)
            value = set->recommendedReps;
    }
    return setStatusNumberText(value.value_or(0));
}

QString CurrentSetStatusViewModel::displayedWeightString() const
{
    const ExerciseSet *set = currentSet();
    return set && set->weight ? setStatusNumberText(*set->weight) : QStringLiteral("0");
}

bool CurrentSetStatusViewModel::showsAutoFillMark() const
{
    const ExerciseSet *set = currentSet();
    return !isActivePhase() && set && set->isAutoFilled == true && set->recommendedReps.has_value();
}

QString CurrentSetStatusViewModel::goalText() const
{
    BaseExercisePlayer *current = player();
    if (!current)
        return u' ' + Texts::instance().workout()->poseOverlay()->repsFallback();
    QString text;
    if (const std::optional<int64_t> goal = current->getCurrentGoal())
        text = u'/' + QString::number(*goal);
    const std::string metric = current->baseExercise().getPreset().getMetric();
    return text + u' ' +
           (metric.empty() ? Texts::instance().workout()->poseOverlay()->repsFallback()
                           : QString::fromStdString(metric));
}

bool CurrentSetStatusViewModel::showsWeight() const
{
    BaseExercisePlayer *current = player();
    return current && current->baseExercise().getPreset().isWeighted == true;
}

bool CurrentSetStatusViewModel::showsWeightMark() const
{
    const ExerciseSet *set = currentSet();
    return set && set->isRecommendedWeight == true && set->recommendedWeight.has_value();
}

QString CurrentSetStatusViewModel::weightUnit() const
{
    return QString::fromStdString(weightMetric());
}

bool CurrentSetStatusViewModel::showsSetGroup() const
{
    return player() != nullptr;
}

QString CurrentSetStatusViewModel::setNumberText() const
{
    BaseExercisePlayer *current = player();
    if (!current)
        return {};
    const BaseExerciseWorkout &exercise = current->baseExercise();
    return QString::number(exercise.getUnilateralCorrectedSetIndex(exercise.currentSet()) + 1);
}

QString CurrentSetStatusViewModel::setCountText() const
{
    BaseExercisePlayer *current = player();
    if (!current)
        return {};
    const std::optional<int64_t> count = getSetCount(current->baseExercise());
    return QStringLiteral(" / ") + QString::number(count.value_or(0)) + u' ' +
           Texts::instance().workout()->poseOverlay()->setsLabel();
}

QString CurrentSetStatusViewModel::sideText() const
{
    const ExerciseSet *set = currentSet();
    if (!set)
        return {};
    if (set->isLeft == true)
        return Texts::instance().workout()->baseExercisePlayer()->left();
    if (set->isRight == true)
        return Texts::instance().workout()->baseExercisePlayer()->right();
    return {};
}

QString CurrentSetStatusViewModel::filterNumber(const QString &text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+[.,]?\\d{0,2}"));
    return leadingNumber.match(text).captured(0);
}

void CurrentSetStatusViewModel::editReps(const QString &text)
{
    m_repsFieldText = filterNumber(text);
    emit fieldsChanged();
    BaseExercisePlayer *current = player();
    ExerciseSet *set = currentSet();
    if (!current || !set)
        return;
    if (m_repsFieldText.isEmpty()) {
        current->setReps(*set, std::nullopt);
        return;
    }
    if (const std::optional<double> reps = parsedSetNumber(m_repsFieldText))
        current->setReps(*set, reps);
}

void CurrentSetStatusViewModel::editWeight(const QString &text)
{
    m_weightFieldText = filterNumber(text);
    emit fieldsChanged();
    BaseExercisePlayer *current = player();
    ExerciseSet *set = currentSet();
    if (!current || !set)
        return;
    const std::optional<double> weight = parsedSetNumber(m_weightFieldText);
    set->weight = weight;
    set->weightUnit = weightMetric();
    // The commit goes to the set that was edited, even when the player moves on within the delay; when that
    // set is gone by then (removed, or the exercise left), the commit is dropped.
    const int64_t editedIndex = current->baseExercise().currentSet();
    const std::optional<std::string> editedId = set->id;
    const int64_t generation = ++m_weightGeneration;
    m_services.singleShot(kWeightCommitDelay, [guard = QPointer<CurrentSetStatusViewModel>(this), generation,
                                               owner = QPointer<BaseExercisePlayer>(current), editedIndex,
                                               editedId, weight]() {
        if (!guard || guard->m_weightGeneration != generation || !owner)
            return;
        const auto &sets = owner->baseExercise().sets;
        int64_t index = editedIndex;
        if (editedId) {
            const auto found = std::find_if(sets.begin(), sets.end(), [&](const ExerciseSet &s) { return s.id == editedId; });
            if (found == sets.end())
                return;
            index = found - sets.begin();
        }
        if (index < 0 || index >= static_cast<int64_t>(sets.size()))
            return;
        owner->setWeight(weight, index);
    });
}

void CurrentSetStatusViewModel::refresh()
{
    bool fields = false;
    if (!m_repsFocused && m_repsFieldText != displayedRepsString()) {
        m_repsFieldText = displayedRepsString();
        fields = true;
    }
    if (!m_weightFocused && m_weightFieldText != displayedWeightString()) {
        m_weightFieldText = displayedWeightString();
        fields = true;
    }
    if (fields)
        emit fieldsChanged();
    emit changed();
}

} // namespace movara
