#include "components/pages/workout-page/workout-exercise-items/exercise-player-page.view-model.h"

#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-new.page.h"
#include "components/pages/workout-page/workout-exercise-items/set-counter.component.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/logging.h"

namespace movara {

ExercisePlayerPageViewModel::ExercisePlayerPageViewModel(BaseExercisePlayer &player, AppSettings &settings,
                                                         bool disableRepInput, TickSourceFactory ticks,
                                                         QObject *parent)
    : QObject(parent), m_player(&player), m_settings(settings), m_disableRepInput(disableRepInput),
      m_ticks(std::move(ticks)), m_name(player.baseExercise().localizedName())
{
    if (!player.workoutPlayer().isWorkoutFinished())
        player.workoutPlayer().services().toggleAllowLandscape(settings.allowLandscapePlayer());
    log().info("INIT BASE PLAYER PAGE " + m_name);
    connect(&player.playerState(), &PlayerState::stateChanged, this, [this]() {
        syncRows();
        emit changed();
    });
    connect(&settings, &AppSettings::showAllSetsChanged, this, &ExercisePlayerPageViewModel::changed);
    connect(&settings, &AppSettings::recordFormChanged, this, &ExercisePlayerPageViewModel::changed);
    connect(&player.workoutPlayer(), &WorkoutPlayer::workoutPlayerChanged, this,
            &ExercisePlayerPageViewModel::syncCurrentPlayer);
    syncRows();
    syncCurrentPlayer();
}

ExercisePlayerPageViewModel::~ExercisePlayerPageViewModel()
{
    log().info("DISPOSE BASE PLAYER PAGE " + m_name);
}

void ExercisePlayerPageViewModel::syncRows()
{
    if (!m_player)
        return;
    const qsizetype count = static_cast<qsizetype>(m_player->baseExercise().sets.size());
    if (count == m_rows.size())
        return;
    // A row stands for a position; when sets come or go the positions are numbered anew.
    const QList<QObject *> old = m_rows;
    m_rows.clear();
    for (qsizetype i = 0; i < count; ++i) {
        auto *row = new ExerciseSetInputsViewModel(*m_player, m_settings, i, m_ticks(), m_ticks(), this);
        row->setNoteOpener(m_openNote);
        row->setProfileEditorOpener(m_openProfileEditor);
        row->setRecords(m_records, m_recordsShown);
        m_rows.append(row);
    }
    emit rowsChanged();
    for (QObject *row : old)
        row->deleteLater();
}

void ExercisePlayerPageViewModel::syncCurrentPlayer()
{
    const bool current = m_player && m_player->isCurrentPlayer();
    if (current == m_isCurrentPlayer)
        return;
    m_isCurrentPlayer = current;
    emit isCurrentPlayerChanged();
}

void ExercisePlayerPageViewModel::startThisExercise()
{
    // The strip shows only on the other exercises; the current one keeps its set and its play state.
    if (m_player && !m_player->isCurrentPlayer())
        m_player->workoutPlayer().goToSet(*m_player);
}

void ExercisePlayerPageViewModel::setPanels(ExercisePlayerActionsViewModel *actions,
                                            NextPrevProgressionPreviewViewModel *progressionPreview,
                                            ExerciseFormCuesViewModel *formCues, ExerciseNoteInputViewModel *note)
{
    for (QObject *panel : std::initializer_list<QObject *>{actions, progressionPreview, formCues, note})
        if (panel)
            panel->setParent(this);
    m_actions = actions;
    m_progressionPreview = progressionPreview;
    m_formCues = formCues;
    m_note = note;
}

void ExercisePlayerPageViewModel::setNoteOpener(SetNoteOpener opener)
{
    m_openNote = std::move(opener);
    for (QObject *row : m_rows)
        static_cast<ExerciseSetInputsViewModel *>(row)->setNoteOpener(m_openNote);
}

void ExercisePlayerPageViewModel::setProfileEditorOpener(std::function<QFuture<void>()> opener)
{
    m_openProfileEditor = std::move(opener);
    for (QObject *row : m_rows)
        static_cast<ExerciseSetInputsViewModel *>(row)->setProfileEditorOpener(m_openProfileEditor);
}

void ExercisePlayerPageViewModel::setRecords(std::optional<PersonalRecords> records, bool shown)
{
    m_records = std::move(records);
    m_recordsShown = shown;
    for (QObject *row : m_rows)
        static_cast<ExerciseSetInputsViewModel *>(row)->setRecords(m_records, m_recordsShown);
    emit changed();
}

QString ExercisePlayerPageViewModel::title() const
{
    return m_player ? QString::fromStdString(m_player->baseExercise().localizedName()) : QString();
}

ExerciseHandle ExercisePlayerPageViewModel::exercise() const
{
    if (!m_player)
        return {};
    return ExerciseHandle::log(ValuePtr<ExerciseWorkout>(BaseExerciseWorkout(m_player->baseExercise())));
}

ExerciseVideoLook ExercisePlayerPageViewModel::video() const
{
    return m_player ? ExerciseVideoLook::of(m_player->baseExercise().getPreset()) : ExerciseVideoLook();
}

bool ExercisePlayerPageViewModel::showsSetCounter() const
{
    return m_disableRepInput || !m_player || !m_player->hasRepInput();
}

QVariantList ExercisePlayerPageViewModel::counterChips() const
{
    QVariantList chips;
    if (!m_player)
        return chips;
    for (const SetCounterChip &chip : setCounterChips(*m_player))
        chips.append(QVariantMap{{"isRest", chip.isRest}, {"label", chip.label}, {"side", chip.side}, {"fill", chip.fill}});
    return chips;
}

QVariantList ExercisePlayerPageViewModel::summaryMaps(bool withVolume) const
{
    QVariantList groups;
    if (!m_player)
        return groups;
    for (const ExerciseSummaryGroup &group : exerciseSummary(*m_player, withVolume))
        groups.append(QVariantMap{{"text", group.text}, {"delta", group.delta}});
    return groups;
}

QVariantList ExercisePlayerPageViewModel::summary() const
{
    return summaryMaps(true);
}

QVariantList ExercisePlayerPageViewModel::averages() const
{
    return summaryMaps(false);
}

bool ExercisePlayerPageViewModel::showAllSets() const
{
    return m_settings.showAllSets();
}

QString ExercisePlayerPageViewModel::videoArea() const
{
    if (m_settings.recordForm())
        return QStringLiteral("camera");
    return m_settings.showAllSets() ? QStringLiteral("none") : QStringLiteral("preview");
}

QString ExercisePlayerPageViewModel::coachInstruction() const
{
    if (!m_player)
        return {};
    return QString::fromStdString(m_player->baseExercise().getBehavior().coachInstruction.value_or(""));
}

bool ExercisePlayerPageViewModel::hasOwnRest() const
{
    if (!m_player)
        return false;
    const auto &timings = m_player->baseExercise().exerciseTimings;
    return timings && timings->rest.has_value();
}

QString ExercisePlayerPageViewModel::layoutFor(qreal width) const
{
    switch (exercisePageLayout(width)) {
    case ExercisePageLayout::desktop:
        return QStringLiteral("desktop");
    case ExercisePageLayout::tablet:
        return QStringLiteral("tablet");
    case ExercisePageLayout::mobile:
        break;
    }
    return QStringLiteral("mobile");
}

QString ExercisePlayerPageViewModel::setBadge(int index) const
{
    return m_player ? setItemIndexLabel(m_player->baseExercise(), index) : QString();
}

void ExercisePlayerPageViewModel::addSet()
{
    if (m_player)
        m_player->addSet();
}

void ExercisePlayerPageViewModel::editRest()
{
    if (m_player && m_restEditing && m_restEditing->askRest)
        editExerciseRest(*m_player, *m_restEditing);
}

void ExercisePlayerPageViewModel::editRestFromAllSets()
{
    if (m_player && m_restEditing && m_restEditing->askRest)
        editExerciseRestFromAllSets(*m_player, *m_restEditing);
}

void ExercisePlayerPageViewModel::openDetails()
{
    if (m_player && m_openDetails)
        m_openDetails(navigation::PresetTarget::of(m_player->baseExercise()));
}

void ExercisePlayerPageViewModel::toggleShowAllSets()
{
    m_settings.setShowAllSets(!m_settings.showAllSets());
    emit changed();
}

} // namespace movara


namespace movara {

int ExercisePlayerPageViewModel::hintsRow() const
{
    if (!m_player || !m_player->overloadAssistant || !m_player->baseExercise().getCurrentSet())
        return -1;
    const auto index = static_cast<int>(m_player->currentSetIndex());
    return index < m_rows.size() ? index : -1;
}

} // namespace movara
