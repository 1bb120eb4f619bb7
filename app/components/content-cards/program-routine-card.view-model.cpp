#include "components/content-cards/program-routine-card.view-model.h"

#include "components/content-cards/content-links.singleton.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

/// The program's day object and the card's day are the same day: the same place in the same schedule.
bool programRoutineCardSameDay(const ScheduleEntry &current, const ScheduleEntry &day)
{
    if (current.dayId && day.dayId && current.dayId != day.dayId)
        return false;
    return current.scheduleId == day.scheduleId && current.phaseIndex && current.entryIndex &&
           current.phaseIndex == day.phaseIndex && current.entryIndex == day.entryIndex;
}

} // namespace

ProgramRoutineCardViewModel::ProgramRoutineCardViewModel(QObject *parent) : QObject(parent) {}

ProgramRoutineCardViewModel::~ProgramRoutineCardViewModel()
{
    if (m_state)
        m_state->dispose();
}

void ProgramRoutineCardViewModel::setRoutineId(const QString &id)
{
    if (id == m_routineId)
        return;
    m_routineId = id;
    emit inputsChanged();
}

void ProgramRoutineCardViewModel::setEntry(const ScheduleDayRecord &entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    emit inputsChanged();
    emit changed();
}

void ProgramRoutineCardViewModel::setIsNextWorkout(bool next)
{
    if (next == m_isNextWorkout)
        return;
    m_isNextWorkout = next;
    emit inputsChanged();
    emit changed();
}

void ProgramRoutineCardViewModel::setHost(ProgramDayHost *host)
{
    if (host == m_host)
        return;
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    if (m_host)
        connect(m_host, &ProgramDayHost::programChanged, this, &ProgramRoutineCardViewModel::changed);
    emit inputsChanged();
    emit changed();
}

void ProgramRoutineCardViewModel::componentComplete()
{
    const auto &make = ContentLinks::current().services().makeRoutinePageState;
    if (!make) {
        log().warning("A day card has no routine state here");
        return;
    }
    RoutinePageState::Options options;
    options.routineId = m_routineId.toStdString();
    if (m_entry.entry()) {
        options.selectedScheduleEntry = m_entry.entry();
        options.scheduleId = m_entry.entry()->scheduleId;
    }
    options.programPageState = m_host ? m_host->programPageState() : nullptr;
    m_state = make(std::move(options));
    if (!m_state)
        return;
    connect(m_state.get(), &RoutinePageState::changed, this, &ProgramRoutineCardViewModel::readState);
    readState();
}

void ProgramRoutineCardViewModel::readState()
{
    const RoutinePtr &routine = m_state->routine();
    m_routine = RoutineRecord(routine);
    m_durationText.clear();
    if (routine) {
        Routine copy = *routine;
        if (const auto minutes = copy.durationMinutes())
            m_durationText = Texts::instance().routine()->durationMinutes(QString::number(*minutes));
    }
    emit changed();
}

bool ProgramRoutineCardViewModel::isMissingRoutine() const
{
    return m_state && !m_state->routine();
}

bool ProgramRoutineCardViewModel::isToday() const
{
    if (!m_host || !m_entry.entry())
        return false;
    IProgramPageState *page = m_host->programPageState();
    const SchedulePtr schedule = page ? page->schedule() : nullptr;
    const ScheduleEntry *current = schedule ? schedule->currentDay() : nullptr;
    return current && programRoutineCardSameDay(*current, *m_entry.entry());
}

QString ProgramRoutineCardViewModel::label() const
{
    return contentcards::dayLabel(isToday(), m_isNextWorkout);
}

ProgramRoutineCardViewModel::Mark ProgramRoutineCardViewModel::mark() const
{
    if (!m_entry.entry())
        return NoMark;
    switch (contentcards::dayMark(*m_entry.entry(), isToday())) {
    case contentcards::DayMark::done:
        return Done;
    case contentcards::DayMark::missed:
        return Missed;
    case contentcards::DayMark::startButton:
        return StartButton;
    case contentcards::DayMark::startIcon:
        return StartIcon;
    case contentcards::DayMark::none:
        break;
    }
    return NoMark;
}

void ProgramRoutineCardViewModel::select()
{
    if (!m_host || !m_entry.entry())
        return;
    const ScheduleEntry &day = *m_entry.entry();
    m_host->selectDay(DayPointer{day.entryIndex.value_or(day.dayIndex.value_or(0)), day.phaseIndex.value_or(0)},
                      day.routineId);
    m_host->showSelectedRoutinePreviewBottomSheet();
}

void ProgramRoutineCardViewModel::start()
{
    if (!m_host || !m_state)
        return;
    whenDone(
        this, m_host->confirmUnsavedChangesBeforeStartWorkout(),
        [this](bool confirmed) {
            // The routine state makes the remaining checks of the day and reports its own failures.
            if (confirmed && m_state)
                leaveRunning(this, m_state->onStartWorkout(false), "Starting a day's workout");
        },
        [](const std::exception &error) {
            log().severe(std::string("Error confirming unsaved changes before a workout: ") + error.what());
        });
}

} // namespace movara
