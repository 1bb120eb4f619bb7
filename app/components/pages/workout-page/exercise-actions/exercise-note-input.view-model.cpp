#include "components/pages/workout-page/exercise-actions/exercise-note-input.view-model.h"

#include "i18n/translations.generated.h"
#include "players/base-exercise.player.a.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara {

QString noteFromDate(int64_t finishedAtMs)
{
    return Texts::instance().workout()->exerciseNote()->fromDate(
        dateToDateString(QDateTime::fromMSecsSinceEpoch(finishedAtMs).toLocalTime()));
}

ExerciseNoteInputViewModel::ExerciseNoteInputViewModel(BaseExercisePlayer &player, ExerciseNoteServices services,
                                                       QObject *parent)
    : QObject(parent), m_player(&player), m_services(std::move(services))
{
    m_initialNote = QString::fromStdString(player.baseExercise().exerciseNote.value_or(""));
    m_text = m_initialNote;
    fetchLastEntryWithNote();
}

BaseExerciseWorkout *ExerciseNoteInputViewModel::exercise() const
{
    return m_player ? &m_player->baseExercise() : nullptr;
}

void ExerciseNoteInputViewModel::fetchLastEntryWithNote()
{
    const std::optional<std::string> uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    BaseExerciseWorkout *performed = exercise();
    if (!uid || !performed) {
        m_isEditing = true;
        finishLookup(std::nullopt);
        return;
    }
    auto failed = [this](const std::exception &error) {
        log().severe(std::string("Error fetching last entry with note: ") + error.what());
        // The editing flag stays as it was: only the earlier note is missing.
        m_lastEntryWithNote.reset();
        m_isLoaded = true;
        emit changed();
    };
    whenDone(
        this, failedOnThrow([&] { return m_services.getExerciseStatus(*performed, *uid); }),
        [this, uid, failed](const std::optional<ExerciseStatus> &status) {
            if (!status || !status->lastEntryIdWithNote) {
                m_isEditing = true;
                finishLookup(std::nullopt);
                return;
            }
            whenDone(
                this, failedOnThrow([&] { return m_services.fetchExerciseEntry(*uid, *status->lastEntryIdWithNote); }),
                [this](const std::optional<BaseExerciseWorkout> &entry) {
                    m_isEditing = !entry.has_value();
                    finishLookup(entry);
                },
                failed);
        },
        failed);
}

void ExerciseNoteInputViewModel::finishLookup(std::optional<BaseExerciseWorkout> entry)
{
    m_lastEntryWithNote = std::move(entry);
    m_isLoaded = true;
    emit changed();
}

QString ExerciseNoteInputViewModel::lastNote() const
{
    return m_lastEntryWithNote ? QString::fromStdString(m_lastEntryWithNote->exerciseNote.value_or("")) : QString();
}

QString ExerciseNoteInputViewModel::lastNoteDate() const
{
    if (!m_lastEntryWithNote)
        return {};
    // An entry without a finish time shows the date of today, as the history does.
    const int64_t at = m_lastEntryWithNote->workoutFinishedAt.value_or(m_services.nowMs ? m_services.nowMs()
                                                                                         : QDateTime::currentMSecsSinceEpoch());
    return noteFromDate(at);
}

QString ExerciseNoteInputViewModel::toggleText() const
{
    auto *texts = Texts::instance().workout()->exerciseNote();
    if (m_isEditing && !m_lastEntryWithNote)
        return {};
    return m_isEditing ? texts->discardNote() : texts->newNote();
}

QString ExerciseNoteInputViewModel::toggleIcon() const
{
    return m_isEditing ? QStringLiteral("close") : QStringLiteral("edit");
}

void ExerciseNoteInputViewModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (BaseExerciseWorkout *performed = exercise())
        performed->exerciseNote = text.toStdString();
    emit changed();
}

void ExerciseNoteInputViewModel::toggle()
{
    if (m_isEditing)
        discardNote();
    else
        newNote();
}

void ExerciseNoteInputViewModel::newNote()
{
    BaseExerciseWorkout *performed = exercise();
    if (!performed)
        return;
    // The earlier note is the start of this workout's note, unless one was written already.
    if ((!performed->exerciseNote || performed->exerciseNote->empty()) && m_lastEntryWithNote)
        performed->exerciseNote = m_lastEntryWithNote->exerciseNote;
    m_text = QString::fromStdString(performed->exerciseNote.value_or(""));
    m_isEditing = true;
    emit changed();
}

void ExerciseNoteInputViewModel::discardNote()
{
    if (BaseExerciseWorkout *performed = exercise())
        performed->exerciseNote.reset();
    m_text.clear();
    m_isEditing = false;
    emit changed();
}

void ExerciseNoteInputViewModel::viewAll()
{
    if (m_player && m_services.openHistory)
        m_services.openHistory(*m_player);
}

} // namespace movara
