#include "components/pages/workout-page/workout-settings-switches.list-model.h"

#include "utils/app-settings.h"

namespace movara {

WorkoutSettingsSwitchesModel::WorkoutSettingsSwitchesModel(AppSettings &settings,
                                                           std::vector<WorkoutSettingsSwitch> switches,
                                                           std::function<void()> refreshWorkout, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings), m_switches(std::move(switches)),
      m_refreshWorkout(std::move(refreshWorkout))
{
}

int WorkoutSettingsSwitchesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_switches.size());
}

QVariant WorkoutSettingsSwitchesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const WorkoutSettingsSwitch &row = m_switches[static_cast<size_t>(index.row())];
    switch (role) {
    case KeyRole:
        return row.key;
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case HelpTitleRole:
        return row.helpTitle;
    case HelpTextRole:
        return row.helpText;
    case CheckedRole:
        return row.read(m_settings);
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkoutSettingsSwitchesModel::roleNames() const
{
    // Only the title takes the name of the switch tile's own property: the delegate binds the others.
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {SubtitleRole, "switchSubtitle"},
            {HelpTitleRole, "switchHelpTitle"},
            {HelpTextRole, "switchHelpText"},
            {CheckedRole, "switchChecked"}};
}

void WorkoutSettingsSwitchesModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= rowCount())
        return;
    const WorkoutSettingsSwitch &chosen = m_switches[static_cast<size_t>(row)];
    chosen.write(m_settings, checked);
    // The setter has stored the value before the refresh reads it.
    if (chosen.refreshesWorkout && m_refreshWorkout)
        m_refreshWorkout();
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {CheckedRole});
}

} // namespace movara
