#include "components/pages/create-routine-page/routine-availability-settings.view-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/routine.model.h"

#include <QPointer>

#include <algorithm>

namespace movara {

RoutineAvailabilitySettingsViewModel::RoutineAvailabilitySettingsViewModel(std::shared_ptr<Routine> routine,
                                                                           PickUsers pickUsers, QObject *parent)
    : QObject(parent), m_routine(std::move(routine)), m_pickUsers(std::move(pickUsers))
{
}

QString RoutineAvailabilitySettingsViewModel::availability() const
{
    return QString::fromStdString(m_routine->availability.value_or(""));
}

QString RoutineAvailabilitySettingsViewModel::infoText() const
{
    const QString value = availability();
    if (value == QLatin1String("private"))
        return Texts::instance().editRoutine()->availability()->privateExplanation();
    if (value == QLatin1String("public"))
        return Texts::instance().editRoutine()->availability()->publicExplanation();
    return Texts::instance().editRoutine()->availability()->unknown();
}

QStringList RoutineAvailabilitySettingsViewModel::assignedUserIds() const
{
    QStringList ids;
    for (const std::string &id : m_routine->assignedUserIds.value_or(std::vector<std::string>{}))
        ids.append(QString::fromStdString(id));
    return ids;
}

void RoutineAvailabilitySettingsViewModel::setAvailability(const QString &value)
{
    if (value == availability())
        return;
    m_routine->availability = value.toStdString();
    emit changed();
}

void RoutineAvailabilitySettingsViewModel::pickUsers()
{
    if (!m_pickUsers)
        return;
    QPointer<RoutineAvailabilitySettingsViewModel> self(this);
    m_pickUsers(assignedUserIds(), [self](const QStringList &ids) {
        if (self)
            self->setAssignedUsers(ids);
    });
}

void RoutineAvailabilitySettingsViewModel::setAssignedUsers(const QStringList &ids)
{
    std::vector<std::string> set;
    for (const QString &id : ids) {
        const std::string value = id.toStdString();
        if (std::find(set.begin(), set.end(), value) == set.end())
            set.push_back(value);
    }
    m_routine->assignedUserIds = std::move(set);
    emit changed();
}

void RoutineAvailabilitySettingsViewModel::removeUser(const QString &id)
{
    if (!m_routine->assignedUserIds)
        return;
    auto &set = *m_routine->assignedUserIds;
    set.erase(std::remove(set.begin(), set.end(), id.toStdString()), set.end());
    emit changed();
}

} // namespace movara
