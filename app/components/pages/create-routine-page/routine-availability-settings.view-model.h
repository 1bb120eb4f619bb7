#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class Routine;

/// Who may open a routine: "private" (with its assigned users) or "public". Switching to public hides the
/// assigned users without clearing them, so switching back shows them again.
class RoutineAvailabilitySettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the routine's general form.")
    Q_PROPERTY(QString availability READ availability NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(QString infoText READ infoText NOTIFY changed)
    Q_PROPERTY(QStringList assignedUserIds READ assignedUserIds NOTIFY changed)
    Q_PROPERTY(bool canPickUsers READ canPickUsers CONSTANT)
public:
    /// The coach's client list in selection mode; `done` runs only with a confirmed selection.
    using PickUsers = std::function<void(const QStringList &selected, std::function<void(const QStringList &)> done)>;

    RoutineAvailabilitySettingsViewModel(std::shared_ptr<Routine> routine, PickUsers pickUsers, QObject *parent = nullptr);

    QString availability() const;
    bool isPrivate() const { return availability() == QLatin1String("private"); }
    QString infoText() const;
    QStringList assignedUserIds() const;
    bool canPickUsers() const { return bool(m_pickUsers); }

    Q_INVOKABLE void setAvailability(const QString &value);
    Q_INVOKABLE void pickUsers();
    /// The picked users replace the whole set; duplicates are dropped.
    Q_INVOKABLE void setAssignedUsers(const QStringList &ids);
    /// Nothing happens when the routine has no set.
    Q_INVOKABLE void removeUser(const QString &id);

signals:
    void changed();

private:
    std::shared_ptr<Routine> m_routine;
    PickUsers m_pickUsers;
};

} // namespace movara
