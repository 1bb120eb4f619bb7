#pragma once

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/pages/admin-dashboard-page/admin-paged-list.list-model.h"
#include "models/workout-thread.model.h"
#include "sdk/document-snapshot.h"

#include <QDateTime>
#include <QMetaObject>

namespace movara::admin {

/// The "Workout" tab: the finished workouts of everybody, the latest first.
class AdminWorkoutListModel : public AdminPagedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The console builds its lists")
public:
    enum Role { AvatarUrlRole = Qt::UserRole + 1, RoutineNameRole, IdentityRole, TimeAgoRole, DurationRole, MediaCountRole };

    struct ThreadPage {
        std::vector<WorkoutThread> threads;
        std::optional<DocumentSnapshot> lastDocument;
    };

    struct Services {
        /// The page after the document (the first without one), by "workout.finishedAt" descending.
        std::function<QFuture<ThreadPage>(const std::optional<DocumentSnapshot> &after)> fetchThreads;
        GetUser getUser;
        std::function<QDateTime()> now;
        /// The progress photos and videos of an athlete's workout, as known now (listening starts on the first ask).
        std::function<int(const std::string &uid, const std::string &workoutId)> progressMediaCount;
        /// Calls back whenever any workout's progress media change; the connection is dropped with the list.
        std::function<QMetaObject::Connection(std::function<void()> onChange)> watchProgressMedia;
        std::function<void(const WorkoutThread &thread)> openLog;
        std::string defaultAvatarUrl;
    };

    explicit AdminWorkoutListModel(Services services, QObject *parent = nullptr);
    ~AdminWorkoutListModel() override;

    QString title() const override { return adminText(QStringLiteral("lists.recentWorkouts")); }
    QString emptyText() const override { return adminText(QStringLiteral("lists.noWorkouts")); }
    QString errorTitle() const override { return adminText(QStringLiteral("lists.workoutsFailed")); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void openLog(int row);

protected:
    QFuture<Page> fetchPage() override;
    int loadedCount() const override { return int(m_threads.size()); }
    QString allLoadedText() const override;
    std::string logName() const override { return "AdminWorkoutList"; }

private:
    Services m_services;
    std::vector<WorkoutThread> m_threads;
    std::optional<DocumentSnapshot> m_lastDocument;
    QMetaObject::Connection m_mediaWatch;
};

} // namespace movara::admin
