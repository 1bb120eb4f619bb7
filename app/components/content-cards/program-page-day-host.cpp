#include "components/content-cards/program-page-day-host.h"

namespace movara {

ProgramPageDayHost::ProgramPageDayHost(ProgramPageState &state, std::function<void()> showPreviewSheet, QObject *parent)
    : ProgramDayHost(parent), m_state(&state), m_showPreviewSheet(std::move(showPreviewSheet))
{
    connect(&state, &ProgramPageState::changed, this, &ProgramDayHost::programChanged);
}

void ProgramPageDayHost::selectDay(const DayPointer &day, const std::optional<std::string> &routineId)
{
    if (m_state)
        m_state->selectDay(day, routineId);
}

QFuture<bool> ProgramPageDayHost::confirmUnsavedChangesBeforeStartWorkout()
{
    // Without its page nothing is pending any more.
    if (!m_state)
        return QtFuture::makeReadyFuture(true);
    return m_state->confirmUnsavedChangesBeforeStartWorkout();
}

void ProgramPageDayHost::showSelectedRoutinePreviewBottomSheet()
{
    if (m_showPreviewSheet)
        m_showPreviewSheet();
}

} // namespace movara
