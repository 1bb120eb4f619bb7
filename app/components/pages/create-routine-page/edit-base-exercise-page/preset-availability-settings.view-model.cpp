#include "components/pages/create-routine-page/edit-base-exercise-page/preset-availability-settings.view-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "utils/logging.h"

#include <QPointer>

#include <algorithm>

namespace movara {

PresetAvailabilitySettingsViewModel::PresetAvailabilitySettingsViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                         PickUsers pickUsers, QObject *parent)
    : QObject(parent), m_preset(std::move(preset)), m_pickUsers(std::move(pickUsers))
{
}

QString PresetAvailabilitySettingsViewModel::availability() const
{
    return QString::fromStdString(m_preset->availability.value_or("public"));
}

QString PresetAvailabilitySettingsViewModel::explanation() const
{
    auto *texts = Texts::instance().editRoutine()->presetConfig();
    return isPrivate() ? texts->privateExplanation() : texts->publicExplanation();
}

QStringList PresetAvailabilitySettingsViewModel::assignedUserIds() const
{
    QStringList ids;
    for (const std::string &id : m_preset->assignedUserIds.value_or(std::vector<std::string>{}))
        ids.append(QString::fromStdString(id));
    return ids;
}

void PresetAvailabilitySettingsViewModel::setAvailability(const QString &value)
{
    if (value != QLatin1String("private") && value != QLatin1String("public"))
        return;
    m_preset->availability = value.toStdString();
    emit changed();
}

void PresetAvailabilitySettingsViewModel::pickUsers()
{
    if (!m_pickUsers)
        return;
    m_pickUsers(assignedUserIds(), [self = QPointer(this)](const QStringList &ids) {
        if (self)
            self->setAssignedUsers(ids);
    });
}

void PresetAvailabilitySettingsViewModel::setAssignedUsers(const QStringList &ids)
{
    std::vector<std::string> set;
    for (const QString &id : ids)
        if (std::find(set.begin(), set.end(), id.toStdString()) == set.end())
            set.push_back(id.toStdString());
    m_preset->assignedUserIds = set;
    log().fine("assignedUserIds: " + ids.join(QStringLiteral(", ")).toStdString());
    emit changed();
}

void PresetAvailabilitySettingsViewModel::removeUser(const QString &id)
{
    if (!m_preset->assignedUserIds)
        return;
    auto &ids = *m_preset->assignedUserIds;
    ids.erase(std::remove(ids.begin(), ids.end(), id.toStdString()), ids.end());
    emit changed();
}

} // namespace movara
