#include "components/pages/admin-dashboard-page/admin-workout-list.list-model.h"

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/shared/lists/time-ago.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"

namespace movara::admin {

AdminWorkoutListModel::AdminWorkoutListModel(Services services, QObject *parent)
    : AdminPagedListModel(parent), m_services(std::move(services))
{
    setUserLookup(m_services.getUser);
    if (m_services.watchProgressMedia)
        m_mediaWatch = m_services.watchProgressMedia([this] {
            if (!m_threads.empty())
                emit dataChanged(index(0), index(int(m_threads.size()) - 1), {MediaCountRole});
        });
    loadMore();
}

AdminWorkoutListModel::~AdminWorkoutListModel()
{
    QObject::disconnect(m_mediaWatch);
}

int AdminWorkoutListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_threads.size());
}

QHash<int, QByteArray> AdminWorkoutListModel::roleNames() const
{
    return {{AvatarUrlRole, "avatarUrl"}, {RoutineNameRole, "routineName"}, {IdentityRole, "identity"},
            {TimeAgoRole, "timeAgo"},     {DurationRole, "duration"},       {MediaCountRole, "mediaCount"}};
}

QVariant AdminWorkoutListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_threads.size()))
        return {};
    const WorkoutThread &thread = m_threads[size_t(index.row())];
    const Workout *workout = thread.workout ? &*thread.workout : nullptr;
    const std::optional<std::string> creator = workout ? workout->creatorUid : std::nullopt;
    const User *user = knownUser(creator);
    switch (role) {
    case AvatarUrlRole:
        return QString::fromStdString(user && user->userImageUrl ? *user->userImageUrl : m_services.defaultAvatarUrl);
    case RoutineNameRole:
        return QString::fromStdString(workout && workout->routineName ? *workout->routineName : "\u2014");
    case IdentityRole:
        return QString::fromStdString(user && user->email ? *user->email : creator.value_or("\u2014"));
    case TimeAgoRole:
        return workout && workout->finishedAt
                   ? formatTimeAgo(m_services.now().toMSecsSinceEpoch(), *workout->finishedAt)
                   : QString();
    case DurationRole:
        return workout && workout->finishedAt && workout->startedAt
                   ? workoutDurationText(*workout->startedAt, *workout->finishedAt)
                   : QString();
    case MediaCountRole:
        if (!creator || !m_services.progressMediaCount)
            return 0;
        return m_services.progressMediaCount(*creator, workout->getId());
    default:
        return {};
    }
}

QFuture<AdminPagedListModel::Page> AdminWorkoutListModel::fetchPage()
{
    // After the last document itself: workouts that finished in the same millisecond are all listed.
    return m_services.fetchThreads(m_lastDocument).then([this](const ThreadPage &page) {
        return Page{int(page.threads.size()), [this, page] {
                        if (page.threads.empty())
                            return;
                        beginInsertRows({}, int(m_threads.size()), int(m_threads.size() + page.threads.size()) - 1);
                        m_threads.insert(m_threads.end(), page.threads.begin(), page.threads.end());
                        endInsertRows();
                        if (page.lastDocument)
                            m_lastDocument = page.lastDocument;
                        for (const WorkoutThread &thread : page.threads)
                            if (thread.workout)
                                lookUpUser(thread.workout->creatorUid);
                    }};
    });
}

QString AdminWorkoutListModel::allLoadedText() const
{
    return currentTree().app()->adminDashboard()->lists()->loadedAllWorkouts(double(m_threads.size()));
}

void AdminWorkoutListModel::openLog(int row)
{
    if (row >= 0 && row < int(m_threads.size()))
        m_services.openLog(m_threads[size_t(row)]);
}

} // namespace movara::admin
