#include "components/pages/workout-page/workout-controls-new.component.h"

#include "blocs/wearable.state.h"
#include "components/pages/workout-page/finished-workout-bottom-sheet.component.h"
#include "components/shared/exercises/exercise-state-view.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-state-helper.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

namespace movara {

using workoutControls::TopPanel;

WorkoutControlsFloatingViewModel::WorkoutControlsFloatingViewModel(WorkoutPlayer &workoutPlayer, Services services,
                                                                   QObject *parent)
    : QObject(parent), m_workoutPlayer(&workoutPlayer), m_services(std::move(services)),
      m_finishedSheet(m_services.finishedSheet)
{
    if (m_finishedSheet)
        m_finishedSheet->setParent(this);
    connect(&workoutPlayer, &WorkoutPlayer::workoutPlayerChanged, this, [this] {
        followCurrentPlayer();
        refresh();
    });
    connect(&settings(), &AppSettings::playerSettingsChanged, this, &WorkoutControlsFloatingViewModel::refresh);
    timer().secondsRemainingSubject().listen(this, [this](const int64_t &) { emit timerChanged(); });
    if (m_services.wearable)
        connect(m_services.wearable, &WearableState::healthDataChanged, this,
                &WorkoutControlsFloatingViewModel::healthChanged);
    followCurrentPlayer();
    refresh();
}

WorkoutControlsFloatingViewModel::~WorkoutControlsFloatingViewModel() = default;

AppSettings &WorkoutControlsFloatingViewModel::settings() const
{
    return m_workoutPlayer->services().settings;
}

FutureTimer &WorkoutControlsFloatingViewModel::timer() const
{
    return m_workoutPlayer->services().timer;
}

WorkoutPlayer *WorkoutControlsFloatingViewModel::workoutPlayer() const
{
    return m_workoutPlayer;
}

ExercisePlayer *WorkoutControlsFloatingViewModel::dialogPlayer() const
{
    return m_dialogPlayer;
}

ExercisePlayer *WorkoutControlsFloatingViewModel::current() const
{
    return m_workoutPlayer ? m_workoutPlayer->currentExercisePlayer() : nullptr;
}

void WorkoutControlsFloatingViewModel::followCurrentPlayer()
{
    disconnect(m_stateConnection);
    if (ExercisePlayer *player = current())
        m_stateConnection = connect(&player->playerState(), &PlayerState::stateChanged, this,
                                    &WorkoutControlsFloatingViewModel::refresh);
}

ExercisePlayer *WorkoutControlsFloatingViewModel::visiblePlayer() const
{
    if (!m_workoutPlayer || m_visiblePage < 0)
        return nullptr;
    const auto pages = m_workoutPlayer->playersPageExpanded();
    return m_visiblePage < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(m_visiblePage)] : nullptr;
}

bool WorkoutControlsFloatingViewModel::isSpecialPage(ExercisePlayer &player) const
{
    BaseExercisePlayer *base = player.getCurrentBaseExercise();
    if (!base)
        return false;
    if (m_services.isTavikOrVideoPage)
        return m_services.isTavikOrVideoPage(*base);
    return settings().recordForm();
}

void WorkoutControlsFloatingViewModel::refresh()
{
    ExercisePlayer *player = current();
    m_phase = player ? player->playerState().exerciseState() : std::nullopt;
    ExercisePlayer *visible = visiblePlayer();
    m_topPanel = m_workoutPlayer ? decideTopPanel(player, visible) : TopPanel::none;
    m_disclaimer = m_topPanel == TopPanel::disclaimer
                       ? notCurrentDisclaimer(visible->getCurrentBaseExercise(), *m_workoutPlayer)
                       : NotCurrentDisclaimerLook();
    m_upNext = m_topPanel == TopPanel::preview ? nextExercisePreview(upNextFor(*player)) : NextExercisePreviewLook();
    emit changed();
    emit timerChanged();
}

TopPanel WorkoutControlsFloatingViewModel::decideTopPanel(ExercisePlayer *current, ExercisePlayer *visible) const
{
    return workoutControls::topPanel(*m_workoutPlayer, settings(),
                                     {current, visible, current && isSpecialPage(*current), m_finishedPanelDismissed});
}

ExercisePlayer *WorkoutControlsFloatingViewModel::upNextFor(ExercisePlayer &current) const
{
    return workoutControls::upNextPlayer(current);
}

bool WorkoutControlsFloatingViewModel::hasCurrentPlayer() const
{
    return current() != nullptr;
}

QString WorkoutControlsFloatingViewModel::topPanel() const
{
    switch (m_topPanel) {
    case TopPanel::disclaimer:
        return QStringLiteral("disclaimer");
    case TopPanel::finished:
        return QStringLiteral("finished");
    case TopPanel::preview:
        return QStringLiteral("preview");
    case TopPanel::none:
        break;
    }
    return {};
}

void WorkoutControlsFloatingViewModel::setVisiblePage(int page)
{
    if (page == m_visiblePage)
        return;
    m_visiblePage = page;
    refresh();
}

bool WorkoutControlsFloatingViewModel::isPlaying() const
{
    return m_workoutPlayer && m_workoutPlayer->isPlaying();
}

bool WorkoutControlsFloatingViewModel::playEnabled() const
{
    return m_workoutPlayer && !m_workoutPlayer->isWorkoutFinished();
}

bool WorkoutControlsFloatingViewModel::playSmall() const
{
    ExercisePlayer *player = current();
    return player && !workoutControls::isResting(*player) && player->playerState().isSetRunning() &&
           !workoutControls::isEmomSet(*player);
}

bool WorkoutControlsFloatingViewModel::playShown() const
{
    return !playSmall() || playEnabled();
}

bool WorkoutControlsFloatingViewModel::nextShown() const
{
    ExercisePlayer *player = current();
    return player && workoutControls::nextSetShown(*player, false);
}

bool WorkoutControlsFloatingViewModel::nextEnabled() const
{
    ExercisePlayer *player = current();
    return player && workoutControls::nextSetEnabled(*player);
}

bool WorkoutControlsFloatingViewModel::doneShown() const
{
    return playSmall();
}

bool WorkoutControlsFloatingViewModel::doneEnabled() const
{
    return m_workoutPlayer && workoutControls::doneEnabled(m_phase, *m_workoutPlayer);
}

QString WorkoutControlsFloatingViewModel::doneIcon() const
{
    return m_phase == ExerciseState::ChallengeRest ? QStringLiteral("arrow_forward") : QStringLiteral("check");
}

bool WorkoutControlsFloatingViewModel::showsTempo() const
{
    return workoutControls::isTempoPhase(m_phase);
}

QVariantList WorkoutControlsFloatingViewModel::tempoIconsFor(ExercisePlayer *player,
                                                             std::optional<ExerciseState> phase) const
{
    BaseExercisePlayer *base = player ? player->getCurrentBaseExercise() : nullptr;
    if (!base || !workoutControls::isTempoPhase(phase))
        return {};
    QVariantList icons;
    for (const ExerciseStateIconLook &icon :
         exerciseStateIcons(base->baseExercise().getPreset(), base->playerState().exerciseState(),
                            exerciseStateProgress(timer().remainingMillis(), timer().totalMillis())))
        icons.append(QVariant::fromValue(icon));
    return icons;
}

QVariantList WorkoutControlsFloatingViewModel::tempoIcons() const
{
    return tempoIconsFor(current(), m_phase);
}

QString WorkoutControlsFloatingViewModel::timerText() const
{
    return m_workoutPlayer ? QString::fromStdString(m_workoutPlayer->timerMMSS()) : QString();
}

QString WorkoutControlsFloatingViewModel::phaseLabel() const
{
    ExercisePlayer *player = current();
    if (!player || !m_phase)
        return {};
    return QString::fromStdString(ExerciseStateHelper::getStateName(*m_phase, player->playerState().isSetRunning()));
}

bool WorkoutControlsFloatingViewModel::showsHeartRate() const
{
    return !heartRateText().isEmpty();
}

QString WorkoutControlsFloatingViewModel::heartRateText() const
{
    return workoutControls::healthColumn(m_services.wearable).heartRate;
}

bool WorkoutControlsFloatingViewModel::showsCalories() const
{
    return !caloriesText().isEmpty();
}

QString WorkoutControlsFloatingViewModel::caloriesText() const
{
    return workoutControls::healthColumn(m_services.wearable).calories;
}

bool WorkoutControlsFloatingViewModel::dialogShowsTempo() const
{
    return workoutControls::isTempoPhase(m_dialogPhase);
}

QVariantList WorkoutControlsFloatingViewModel::dialogTempoIcons() const
{
    return tempoIconsFor(m_dialogPlayer, m_dialogPhase);
}

bool WorkoutControlsFloatingViewModel::dialogPreviousEnabled() const
{
    return m_dialogPlayer && workoutControls::previousSetEnabled(*m_dialogPlayer);
}

bool WorkoutControlsFloatingViewModel::dialogNextEnabled() const
{
    return m_dialogPlayer && workoutControls::nextSetEnabled(*m_dialogPlayer);
}

bool WorkoutControlsFloatingViewModel::adjustEnabled() const
{
    return m_dialogPlayer && workoutControls::timerAdjustEnabled(*m_dialogPlayer, timer());
}

QString WorkoutControlsFloatingViewModel::fifteenSecondsText() const
{
    return QStringLiteral("15 ") + currentTree().workout()->workoutOverview()->sec();
}

bool WorkoutControlsFloatingViewModel::autoAdvanceAfterRest() const
{
    return settings().autoAdvanceAfterRest();
}

void WorkoutControlsFloatingViewModel::setAutoAdvanceAfterRest(bool value)
{
    settings().setAutoAdvanceAfterRest(value);
    emit changed();
}

bool WorkoutControlsFloatingViewModel::autoStartRestTimer() const
{
    return settings().autoStartRestTimer();
}

void WorkoutControlsFloatingViewModel::setAutoStartRestTimer(bool value)
{
    settings().setAutoStartRestTimer(value);
    emit changed();
}

bool WorkoutControlsFloatingViewModel::playGetReady() const
{
    return settings().playGetReady();
}

void WorkoutControlsFloatingViewModel::setPlayGetReady(bool value)
{
    settings().setPlayGetReady(value);
    emit changed();
}

void WorkoutControlsFloatingViewModel::playPause()
{
    if (!m_workoutPlayer || !playEnabled())
        return;
    if (!m_workoutPlayer->wasStarted())
        emit firstPlay();
    m_workoutPlayer->playPause();
}

void WorkoutControlsFloatingViewModel::nextSet()
{
    if (m_workoutPlayer)
        m_workoutPlayer->nextSet();
}

void WorkoutControlsFloatingViewModel::previousSet()
{
    if (m_workoutPlayer)
        m_workoutPlayer->prevSet();
}

void WorkoutControlsFloatingViewModel::done()
{
    if (m_workoutPlayer && doneEnabled())
        m_workoutPlayer->stop();
}

void WorkoutControlsFloatingViewModel::openTimerOptions()
{
    m_dialogPlayer = current();
    m_dialogPhase = m_phase;
    emit changed();
    emit timerChanged();
}

void WorkoutControlsFloatingViewModel::takeFifteenSeconds()
{
    workoutControls::takeFifteenSeconds(timer());
}

void WorkoutControlsFloatingViewModel::addFifteenSeconds()
{
    workoutControls::addFifteenSeconds(timer());
}

void WorkoutControlsFloatingViewModel::startViewedExercise()
{
    ExercisePlayer *visible = visiblePlayer();
    BaseExercisePlayer *viewed = visible ? visible->getCurrentBaseExercise() : nullptr;
    if (viewed)
        m_workoutPlayer->goToSet(*viewed);
}

void WorkoutControlsFloatingViewModel::jumpToCurrentExercise()
{
    if (m_workoutPlayer && m_visiblePage >= 0)
        emit pageRequested(m_workoutPlayer->currentPage());
}

void WorkoutControlsFloatingViewModel::viewNextExercise()
{
    if (m_upNext.shown && m_upNext.pageIndex >= 0)
        emit pageRequested(m_upNext.pageIndex);
}

void WorkoutControlsFloatingViewModel::dismissFinishedPanel()
{
    m_finishedPanelDismissed = true;
    refresh();
}

} // namespace movara
