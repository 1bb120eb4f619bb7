#include "components/content-cards/routine-preview.view-model.h"

#include "components/content-cards/content-cards.singleton.h"
#include "components/shared/media/kit-services.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

RoutinePreviewViewModel::RoutinePreviewViewModel(QObject *parent) : QObject(parent)
{
    connect(&KitServices::current(), &KitServices::isCoachingPlatformChanged, this,
            &RoutinePreviewViewModel::showsAssignedUsersChanged);
    connect(this, &RoutinePreviewViewModel::currentChanged, this, &RoutinePreviewViewModel::showsAssignedUsersChanged);
}

void RoutinePreviewViewModel::setRoutine(const RoutineRecord &routine)
{
    if (routine == m_routine)
        return;
    m_routine = routine;
    emit routineChanged();
    if (m_shown && routine.isValid())
        setCurrent(routine);
}

void RoutinePreviewViewModel::setRoutineId(const QString &id)
{
    if (id == m_routineId)
        return;
    m_routineId = id;
    emit routineIdChanged();
}

RoutinePreviewViewModel::State RoutinePreviewViewModel::state() const
{
    if (!m_routine.isValid() && m_routineId.isEmpty())
        return RestDay;
    if (!m_current.isValid())
        return Collapsed;
    return m_current.isSkeleton ? Placeholder : Shown;
}

bool RoutinePreviewViewModel::showsAssignedUsers() const
{
    return !m_current.assignedUserIds.isEmpty() && KitServices::current().isCoachingPlatform();
}

void RoutinePreviewViewModel::componentComplete()
{
    m_shown = true;
    if (m_routine.isValid()) {
        setCurrent(m_routine);
        return;
    }
    if (m_routineId.isEmpty())
        return;
    setCurrent(ContentCards::current().routineSkeleton());
    const std::string id = m_routineId.toStdString();
    // A card closed before the answer drops it (whenDone holds the card weakly).
    whenDone(
        this, ContentCards::current().getRoutine(id),
        [this](std::shared_ptr<const Routine> routine) { setCurrent(RoutineRecord(std::move(routine))); },
        [this, id](const std::exception &error) {
            log().warning("Routine " + id + " for a card could not be loaded: " + error.what());
            setCurrent(RoutineRecord());
        });
}

void RoutinePreviewViewModel::setCurrent(const RoutineRecord &routine)
{
    m_current = routine;
    emit currentChanged();
}

void RoutinePreviewViewModel::open()
{
    ContentCards::current().openRoutine(m_current);
}

void RoutinePreviewViewModel::edit()
{
    if (m_current.isValid())
        ContentCards::current().openRoutineEditor(m_current.id, false);
}

void RoutinePreviewViewModel::duplicate()
{
    if (m_current.isValid())
        ContentCards::current().openRoutineEditor(m_current.id, true);
}

} // namespace movara
