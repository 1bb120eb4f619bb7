#include "components/content-cards/schedule-progress.view-model.h"

#include "components/content-cards/content-links.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

void ScheduleProgressViewModel::setSchedule(const ScheduleRecord &schedule)
{
    if (schedule == m_schedule)
        return;
    m_schedule = schedule;
    emit scheduleChanged();
}

void ScheduleProgressViewModel::open()
{
    // The flag is read on the schedule itself: it changes while the tile is shown.
    if (!m_schedule.isValid() || m_schedule.schedule()->isUpdating)
        return;
    const SequentialSchedule &schedule = *m_schedule.schedule();
    ContentLinks &links = ContentLinks::current();
    QFuture<void> page = schedule.programId
                             ? links.openProgramPage(*schedule.programId)
                             : links.openSchedule({.id = schedule.id.value_or(""),
                                                   .schedule = m_schedule.schedule(),
                                                   .initialIsEditing = false,
                                                   .isResult = false});
    whenDone(
        this, page, [this] { emit returned(); },
        [this](const std::exception &error) {
            log().warning(std::string("The schedule's page failed: ") + error.what());
            emit returned();
        });
}

} // namespace movara
