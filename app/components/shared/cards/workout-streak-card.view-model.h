#pragma once

#include "models/user.model.h"
#include "models/workout-thread.model.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

class AuthState;
class WorkoutThreadState;

/// One weekday circle of the streak card's week row.
class WorkoutStreakDay {
    Q_GADGET
    QML_VALUE_TYPE(workoutStreakDay)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    /// The user trained on this day of the current week.
    Q_PROPERTY(bool completed MEMBER completed CONSTANT)
    Q_PROPERTY(bool isToday MEMBER isToday CONSTANT)
public:
    QString label;
    bool completed = false;
    bool isToday = false;

    bool operator==(const WorkoutStreakDay &) const = default;
};

/// Calls its argument with each workout thread of a history, in place.
using WorkoutThreadVisits = std::function<void(const std::function<void(const WorkoutThread &)> &)>;

/// The weekdays (1 = Monday to 7 = Sunday) of the ISO week of `nowMs` on which one of the threads was
/// created, on the local calendar. With a user id only that user's threads count; without one, all do.
std::set<int> workoutStreakTrainedDays(const WorkoutThreadVisits &threads, const std::optional<std::string> &uid,
                                       int64_t nowMs);

/// The home page's streak card: the user's weekly workout streak, the workouts of the last seven days and
/// the days of the current week with a workout. Everything is read afresh whenever the user record or the
/// cached workout threads change.
class WorkoutStreakCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    /// The streak item is lit: the streak is above 0.
    Q_PROPERTY(bool streakActive READ streakActive NOTIFY changed)
    Q_PROPERTY(QString streakLabel READ streakLabel NOTIFY changed)
    Q_PROPERTY(int workoutsLast7Days READ workoutsLast7Days NOTIFY changed)
    Q_PROPERTY(QString workoutsLast7DaysText READ workoutsLast7DaysText NOTIFY changed)
    Q_PROPERTY(bool workoutsLast7DaysActive READ workoutsLast7DaysActive NOTIFY changed)
    Q_PROPERTY(QString workoutsLast7DaysLabel READ workoutsLast7DaysLabel NOTIFY changed)
    /// Seven WorkoutStreakDay values, Monday to Sunday.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    /// Today's weekday, 1 = Monday to 7 = Sunday.
    Q_PROPERTY(int today READ today NOTIFY changed)
public:
    /// What the card reads; the live services read the signed-in user's holder and the thread holder of
    /// the moment.
    struct Services {
        std::function<std::optional<std::string>()> uid;
        /// The user record; null while none has loaded.
        std::function<const User *()> user;
        /// The cached workout threads, visited where they are held: the card reads them at every change of a
        /// history that may hold years of workouts.
        WorkoutThreadVisits threads;
        /// The cached threads of the user created in the last seven days.
        std::function<int64_t(const std::string &uid)> workoutsLast7DaysCount;

        static Services live();
    };

    /// Reads the live holders and follows their changes; an account change replaces the thread holder,
    /// so the card moves to the new one.
    explicit WorkoutStreakCardViewModel(QObject *parent = nullptr);
    /// Reads through the given services; the owner calls refresh() when they change.
    explicit WorkoutStreakCardViewModel(Services services, QObject *parent = nullptr);

    int streak() const { return static_cast<int>(m_streak); }
    QString streakText() const { return QString::number(m_streak); }
    bool streakActive() const { return m_streak > 0; }
    QString streakLabel() const;
    int workoutsLast7Days() const { return static_cast<int>(m_workoutsLast7Days); }
    QString workoutsLast7DaysText() const { return QString::number(m_workoutsLast7Days); }
    bool workoutsLast7DaysActive() const { return m_workoutsLast7Days > 0; }
    QString workoutsLast7DaysLabel() const;
    QVariantList days() const;
    std::vector<WorkoutStreakDay> dayList() const;
    const std::set<int> &trainedDays() const { return m_trainedDays; }
    int today() const { return m_today; }

public slots:
    /// Reads the streak, the count and the trained days again; announces a change only when one happened.
    void refresh();

signals:
    void changed();

private:
    void followLiveHolders();

    Services m_services;
    int64_t m_streak = 0;
    int64_t m_workoutsLast7Days = 0;
    std::set<int> m_trainedDays;
    int m_today = 1;
    QPointer<WorkoutThreadState> m_threadHolder;
    QMetaObject::Connection m_threadsConnection;
};

} // namespace movara
