#pragma once

#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>

namespace movara::coaching {

/// What the coach home works with.
struct CoachHomePageServices {
    std::function<bool()> isAdmin;
    /// The organisation's client counts; 0 without an organisation or on a failure.
    std::function<QFuture<int64_t>()> totalUserCount;
    std::function<QFuture<int64_t>()> newUsersCount;
    /// The invitation dialog of a new client.
    std::function<void()> inviteClient;
    // The developer menu's entries.
    std::function<void()> openCreateOrganization;
    std::function<void()> openBulkPresetCreation;
    std::function<void()> flushAnalytics;
    /// Records "Test Event" on the session analytics service and flushes it.
    std::function<void()> sendTestEvent;
    std::function<void()> openAdmin;
    ClientActivitiesServices activities;
};

/// The workspace's dashboard: the running workout, the two client counts, the latest conversations, the
/// organisation's activity feed, the invitation of a new client and, for administrators, the developer
/// menu. From 1200 pixels the conversations and the feed stand side by side.
class CoachHomePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the coach home's route.")
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(bool statsLoading READ statsLoading NOTIFY changed)
    Q_PROPERTY(QString activeClientsText READ activeClientsText NOTIFY changed)
    Q_PROPERTY(QString newClientsText READ newClientsText NOTIFY changed)
    /// {value, label, icon} maps of the developer menu.
    Q_PROPERTY(QVariantList devMenuEntries READ devMenuEntries CONSTANT)
    Q_PROPERTY(movara::coaching::ClientActivitiesWidgetViewModel *activities READ activities CONSTANT)
    /// The running workout's card.
    Q_PROPERTY(QObject *currentWorkout READ currentWorkout CONSTANT)
public:
    /// Loads the counts.
    CoachHomePageViewModel(CoachHomePageServices services, QObject *currentWorkout = nullptr, QObject *parent = nullptr);
    ~CoachHomePageViewModel() override;

    bool isAdmin() const { return m_services.isAdmin && m_services.isAdmin(); }
    bool statsLoading() const { return m_statsLoading; }
    int64_t totalCount() const { return m_totalCount; }
    int64_t newCount() const { return m_newCount; }
    /// The placeholder numbers while the counts load.
    QString activeClientsText() const;
    QString newClientsText() const;
    QVariantList devMenuEntries() const;
    ClientActivitiesWidgetViewModel *activities() const { return m_activities; }
    QObject *currentWorkout() const { return m_currentWorkout; }

    /// Whether the conversations and the feed stand side by side at this window width.
    Q_INVOKABLE static bool sideBySide(double windowWidth) { return windowWidth >= 1200; }
    Q_INVOKABLE void inviteClient();
    /// Runs a developer-menu entry by its value; an administrator's only.
    Q_INVOKABLE void chooseDevMenuEntry(const QString &value);

public slots:
    /// The organisation's members changed (a client invited, archived or joined): the counts load again; an
    /// older answer arriving late is dropped.
    void loadCounts();

signals:
    void changed();

private:
    CoachHomePageServices m_services;
    int m_countsGeneration = 0;
    ClientActivitiesWidgetViewModel *m_activities = nullptr;
    QObject *m_currentWorkout = nullptr;
    bool m_statsLoading = true;
    int64_t m_totalCount = 0;
    int64_t m_newCount = 0;
};

} // namespace movara::coaching
