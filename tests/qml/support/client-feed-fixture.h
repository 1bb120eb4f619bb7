#pragma once

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"
#include "components/pages/coach-dashboard/coach-home-page.view-model.h"

#include <QObject>

#include <string>

namespace movara::test_support {

/// A client's activity feed, or the dashboard with the organisation's, over a source in memory, for their view
/// tests.
class ClientFeedFixture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The feed of one client whose first page holds `rows` finished workouts.
    Q_INVOKABLE movara::coaching::ClientActivitiesWidgetViewModel *feed(int rows)
    {
        coaching::ClientActivitiesServices services = clock();
        services.fetchByUser = [rows](const std::string &userId, int64_t) { return QtFuture::makeReadyFuture(pageOf(rows, userId)); };
        return new coaching::ClientActivitiesWidgetViewModel(std::move(services), std::string("client-1"), this);
    }

    /// The coach's dashboard whose organisation's feed holds `rows` finished workouts on its first page.
    Q_INVOKABLE movara::coaching::CoachHomePageViewModel *homePage(int rows)
    {
        coaching::CoachHomePageServices services;
        services.totalUserCount = [] { return QtFuture::makeReadyFuture(int64_t(200)); };
        services.newUsersCount = [] { return QtFuture::makeReadyFuture(int64_t(3)); };
        services.activities = clock();
        services.activities.fetchAll = [rows](int64_t) { return QtFuture::makeReadyFuture(pageOf(rows, "client-1")); };
        return new coaching::CoachHomePageViewModel(std::move(services), nullptr, this);
    }

private:
    static coaching::ActivityPage pageOf(int rows, const std::string &userId)
    {
        coaching::ActivityPage page;
        for (int i = 0; i < rows; ++i) {
            ClientActivity activity;
            activity.id = "activity-" + std::to_string(i);
            activity.activityType = "workout_completed";
            activity.userId = userId;
            activity.createdAt = 1'000;
            page.items.push_back(activity);
        }
        page.totalCount = rows;
        return page;
    }

    /// A feed's services with the clock alone; each caller adds its source.
    static coaching::ClientActivitiesServices clock()
    {
        coaching::ClientActivitiesServices services;
        services.nowMs = [] { return int64_t(2'000); };
        return services;
    }
};

} // namespace movara::test_support
