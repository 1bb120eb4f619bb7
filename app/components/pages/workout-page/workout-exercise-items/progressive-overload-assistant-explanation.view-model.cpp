#include "components/pages/workout-page/workout-exercise-items/progressive-overload-assistant-explanation.view-model.h"

#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/progressive-overload-assistant.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

const auto &explanationTexts()
{
    return *currentTree().app()->progressiveOverloadAssistant();
}

} // namespace

ProgressiveOverloadAssistantExplanationViewModel::ProgressiveOverloadAssistantExplanationViewModel(
    BaseExercisePlayer &player, AppSettings &settings, int64_t setIndex, ProfileEditorOpener openProfileEditor,
    QObject *parent)
    : QObject(parent), m_player(&player), m_settings(settings), m_setIndex(setIndex),
      m_openProfileEditor(std::move(openProfileEditor))
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &ProgressiveOverloadAssistantExplanationViewModel::changed);
}

QString ProgressiveOverloadAssistantExplanationViewModel::recommendation() const
{
    if (!m_player || !m_player->overloadAssistant)
        return {};
    auto &sets = m_player->baseExercise().sets;
    if (m_setIndex < 0 || m_setIndex >= static_cast<int64_t>(sets.size()))
        return {};
    const auto text = m_player->overloadAssistant->getRecommendation(sets[static_cast<size_t>(m_setIndex)]);
    return text ? QString::fromStdString(*text) : QString();
}

QString ProgressiveOverloadAssistantExplanationViewModel::prescription() const
{
    if (!m_player)
        return {};
    BaseExerciseWorkout &exercise = m_player->baseExercise();
    const auto text = getRepRangeAndIntensityString(exercise.getBehavior(m_setIndex), exercise.getPreset().getMetric());
    return text ? explanationTexts().prescription(QString::fromStdString(*text)) : QString();
}

bool ProgressiveOverloadAssistantExplanationViewModel::showsFirstLift() const
{
    if (!m_player)
        return false;
    BaseExerciseWorkout &exercise = m_player->baseExercise();
    const bool weighted = exercise.getPreset().isWeighted.value_or(false);
    return weighted && std::any_of(exercise.sets.begin(), exercise.sets.end(),
                                   [](const ExerciseSet &set) { return set.isFirstLift == true; });
}

std::optional<User> ProgressiveOverloadAssistantExplanationViewModel::workoutUser() const
{
    if (!m_player)
        return std::nullopt;
    WorkoutPlayer &workout = m_player->workoutPlayer();
    return workout.services().athlete(workout.workout.creatorUid);
}

bool ProgressiveOverloadAssistantExplanationViewModel::isOwnWorkout() const
{
    const std::optional<std::string> &creator = m_player->workoutPlayer().workout.creatorUid;
    return !creator || creator == services::signedInUserId();
}

bool ProgressiveOverloadAssistantExplanationViewModel::canEditProfile() const
{
    return m_openProfileEditor && m_player && isOwnWorkout();
}

QString ProgressiveOverloadAssistantExplanationViewModel::profileLine() const
{
    if (!m_player)
        return {};
    const std::optional<User> user = workoutUser();
    const auto &texts = explanationTexts();
    const QString unit = m_settings.useLbs() ? QStringLiteral("lbs") : QStringLiteral("kg");
    const QString weight = user && user->weight ? texts.weightDisplay(QString::number(*user->weight), unit) : QString();
    const QString gender = user && user->gender && *user->gender != 0 ? currentTree().questionnaire()->userData()->female()
                                                                       : currentTree().questionnaire()->userData()->male();
    const auto &levels = *currentTree().questionnaire()->experience();
    const QString names[] = {levels.beginner(), levels.intermediate(), levels.advanced(), levels.expert()};
    const int64_t level = user ? user->experienceLevel.value_or(0) : 0;
    const QString experience = level >= 0 && level < 4 ? names[level] : names[0];
    return isOwnWorkout() ? texts.basedOnYourProfile(weight, gender, experience)
               : texts.basedOnAthleteProfile(weight, gender, experience);
}

bool ProgressiveOverloadAssistantExplanationViewModel::showsWarning() const
{
    if (!m_player)
        return false;
    auto &sets = m_player->baseExercise().sets;
    return m_setIndex >= 0 && m_setIndex < static_cast<int64_t>(sets.size())
        && sets[static_cast<size_t>(m_setIndex)].recommendedWeight.has_value();
}

QVariantList ProgressiveOverloadAssistantExplanationViewModel::questions() const
{
    if (!m_player)
        return {};
    BaseExerciseWorkout &exercise = m_player->baseExercise();
    const auto &texts = explanationTexts();
    const bool weighted = exercise.getPreset().isWeighted.value_or(false);
    const bool withProgressions = exercise.progressions && !exercise.progressions->empty();
    const auto byKind = [&](QString ifWeighted, QString ifProgressions, QString otherwise) {
        return weighted ? ifWeighted : withProgressions ? ifProgressions : otherwise;
    };
    QVariantList list;
    list.append(QVariantMap{{"question", texts.faqMoreRepsQuestion()},
                            {"answer", byKind(texts.faqMoreRepsWeightedAnswer(), texts.faqMoreRepsProgressionAnswer(),
                                              texts.faqMoreRepsBasicAnswer())}});
    list.append(QVariantMap{{"question", weighted ? texts.faqCantMeetQuestionWeighted() : texts.faqCantMeetQuestion()},
                            {"answer", texts.faqCantMeetAnswerCommon()
                                           + byKind(texts.faqCantMeetAnswerWeighted(), texts.faqCantMeetAnswerProgression(),
                                                    texts.faqCantMeetAnswerBasic())}});
    const ExerciseBehavior behavior = exercise.getBehavior(m_setIndex);
    if (behavior.intensity) {
        const QString metric = QString::fromStdString(behavior.intensityMetric.value_or("RIR"));
        const QString value = QString::fromStdString(*behavior.intensity);
        list.append(QVariantMap{{"question", texts.faqIntensityQuestion(metric)},
                                {"answer", metric == "RPE" ? texts.faqRpeAnswer(value) : texts.faqRirAnswer(value)}});
    }
    return list;
}

bool ProgressiveOverloadAssistantExplanationViewModel::autoFill() const
{
    return m_settings.autoFillRecommendations();
}

bool ProgressiveOverloadAssistantExplanationViewModel::showAssistant() const
{
    return m_settings.showProgressionRecommendation();
}

void ProgressiveOverloadAssistantExplanationViewModel::setAutoFill(bool on)
{
    m_settings.setAutoFillRecommendations(on);
    afterSettingChanged();
}

void ProgressiveOverloadAssistantExplanationViewModel::setShowAssistant(bool on)
{
    m_settings.setShowProgressionRecommendation(on);
    afterSettingChanged();
}

void ProgressiveOverloadAssistantExplanationViewModel::afterSettingChanged()
{
    if (m_player)
        m_player->workoutPlayer().syncAutoFillAcrossWorkout();
    emit changed();
}

const char *ProgressiveOverloadAssistantExplanationViewModel::experienceLevelOf(const std::optional<User> &user)
{
    static const char *const levels[] = {"beginner", "intermediate", "advanced", "elite"};
    const std::optional<int64_t> level = user ? user->experienceLevel : std::nullopt;
    return level && *level >= 0 && *level < 4 ? levels[*level] : levels[0];
}

void ProgressiveOverloadAssistantExplanationViewModel::syncFromProfile()
{
    if (!m_player || !m_player->overloadAssistant)
        return;
    ProgressiveOverloadAssistant &assistant = *m_player->overloadAssistant;
    const std::optional<User> user = workoutUser();
    if (user && user->weight)
        assistant.bodyweight = static_cast<double>(*user->weight);
    assistant.isFemale = user && user->gender && *user->gender != 0;
    assistant.experienceLevel = experienceLevelOf(user);
    assistant.initialCalculate();
    m_player->updatePlayerState();
}

void ProgressiveOverloadAssistantExplanationViewModel::editProfile()
{
    if (!canEditProfile())
        return;
    // The sheet may be gone by the time the editor closes; the continuation then does not run. In 6.4 a
    // context that dies first aborts .then(this, ...), so it goes through whenDone.
    whenDone(this, m_openProfileEditor(), [this] { syncFromProfile(); }, [](const std::exception &) {});
}

} // namespace movara
