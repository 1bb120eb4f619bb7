#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

class AppSettings;

/// One switch of the workout settings: what it shows, and the on/off preference it reads and writes.
struct WorkoutSettingsSwitch {
    /// The preference key, which also names the switch for tests.
    QString key;
    QString title;
    QString subtitle;
    QString helpTitle;
    QString helpText;
    std::function<bool(const AppSettings &)> read;
    std::function<void(AppSettings &, bool)> write;
    /// The running workout fills in or clears its recommendations after a change.
    bool refreshesWorkout = false;
};

/// The switches of one section of the workout settings. Each shows the stored preference and writes a change
/// at once through its setter; nothing is kept here, so the page always shows what the settings hold.
class WorkoutSettingsSwitchesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout settings page")
public:
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, SubtitleRole, HelpTitleRole, HelpTextRole, CheckedRole };

    WorkoutSettingsSwitchesModel(AppSettings &settings, std::vector<WorkoutSettingsSwitch> switches,
                                 std::function<void()> refreshWorkout, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<WorkoutSettingsSwitch> &switches() const { return m_switches; }
    /// Writes the row's preference; a row outside the list changes nothing.
    Q_INVOKABLE void setChecked(int row, bool checked);

private:
    AppSettings &m_settings;
    std::vector<WorkoutSettingsSwitch> m_switches;
    std::function<void()> m_refreshWorkout;
};

} // namespace movara
