#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class ExercisePreset;

/// Who may find a preset in the exercise library: "private" or "public" (absent shows as public and stays
/// absent until picked) and, for a private one, the users assigned to it. Switching to public hides the
/// assignments without clearing them; the holder of the preset stores it.
class PresetAvailabilitySettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the preset editor.")
    Q_PROPERTY(QString availability READ availability NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QStringList assignedUserIds READ assignedUserIds NOTIFY changed)
    Q_PROPERTY(bool canPickUsers READ canPickUsers CONSTANT)
public:
    /// The coach's client list in selection mode; `done` runs only with a confirmed selection.
    using PickUsers = std::function<void(const QStringList &selected, std::function<void(const QStringList &)> done)>;

    PresetAvailabilitySettingsViewModel(std::shared_ptr<ExercisePreset> preset, PickUsers pickUsers,
                                        QObject *parent = nullptr);

    QString availability() const;
    bool isPrivate() const { return availability() == QLatin1String("private"); }
    QString explanation() const;
    QStringList assignedUserIds() const;
    bool canPickUsers() const { return bool(m_pickUsers); }

    Q_INVOKABLE void setAvailability(const QString &value);
    Q_INVOKABLE void pickUsers();
    /// The picked users replace the whole assigned set.
    void setAssignedUsers(const QStringList &ids);
    Q_INVOKABLE void removeUser(const QString &id);

signals:
    void changed();

private:
    std::shared_ptr<ExercisePreset> m_preset;
    PickUsers m_pickUsers;
};

} // namespace movara
