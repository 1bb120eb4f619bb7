#include "components/content-cards/schedule-preview.view-model.h"

#include "components/content-cards/content-links.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

SchedulePreviewViewModel::SchedulePreviewViewModel(QObject *parent) : QObject(parent) {}

void SchedulePreviewViewModel::setSchedule(const ScheduleRecord &schedule)
{
    if (schedule == m_schedule)
        return;
    m_schedule = schedule;
    emit scheduleChanged();
    if (m_loaded && schedule.isValid())
        setCurrent(schedule);
    else
        emit currentChanged(); // the state depends on the input too
}

void SchedulePreviewViewModel::setScheduleId(const QString &id)
{
    if (id == m_scheduleId)
        return;
    m_scheduleId = id;
    emit scheduleIdChanged();
    emit currentChanged(); // the state depends on the input too
}

SchedulePreviewViewModel::State SchedulePreviewViewModel::state() const
{
    if (!m_schedule.isValid() && m_scheduleId.isEmpty())
        return Empty;
    if (!m_loaded)
        return Loading;
    return m_current.isValid() ? Shown : Empty;
}

void SchedulePreviewViewModel::componentComplete()
{
    if (m_schedule.isValid()) {
        m_loaded = true;
        setCurrent(m_schedule);
        return;
    }
    if (m_scheduleId.isEmpty())
        return;
    const std::string id = m_scheduleId.toStdString();
    // A card closed before the answer drops it (whenDone holds the card weakly).
    whenDone(
        this, ContentLinks::current().getSchedule(id),
        [this](std::shared_ptr<SequentialSchedule> schedule) {
            m_loaded = true;
            setCurrent(ScheduleRecord(std::move(schedule)));
        },
        [this, id](const std::exception &error) {
            log().warning("Schedule " + id + " for a card could not be loaded: " + error.what());
            m_loaded = true;
            setCurrent(ScheduleRecord());
        });
}

void SchedulePreviewViewModel::setCurrent(const ScheduleRecord &schedule)
{
    m_current = schedule;
    emit currentChanged();
}

void SchedulePreviewViewModel::open()
{
    ContentLinks::current().openScheduleOf(m_current);
}

} // namespace movara
