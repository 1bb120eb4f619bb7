#pragma once

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"

#include <QObject>

#include <string>

namespace movara::test_support {

/// A client's activity feed over a source in memory, for the feed's view tests.
class ClientFeedFixture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The feed of one client whose first page holds `rows` finished workouts.
    Q_INVOKABLE movara::coaching::ClientActivitiesWidgetViewModel *feed(int rows)
    {
        coaching::ClientActivitiesServices services;
        services.fetchByUser = [rows](const std::string &userId, int64_t) {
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
            return QtFuture::makeReadyFuture(page);
        };
        services.nowMs = [] { return int64_t(2'000); };
        return new coaching::ClientActivitiesWidgetViewModel(std::move(services), std::string("client-1"), this);
    }
};

} // namespace movara::test_support
