#pragma once

#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The schedules that clients run from a coach's template, each named by its client, and the start of the
/// template for more clients. The starts run one after another, each client's copy saved before the next is
/// made, so that a failure leaves the clients before it started and none after it.
class ActiveSchedulesForTemplateListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule editor makes its template's clients list.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isStarting READ isStarting NOTIFY startingChanged)
    /// "No users have started this schedule yet." instead of the card.
    Q_PROPERTY(bool showEmptyText READ showEmptyText NOTIFY loadingChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        TitleRole,
        ImageUrlRole,
        HasUidRole,
        /// Whether the schedule has a current phase, whose bar the phase roles describe.
        HasPhaseBarRole,
        PhaseTitleRole,
        /// The share of the phase's workout days done, 0 to 1.
        PhaseProgressRole,
        PhasePercentTextRole,
        PhaseCompleteRole,
        IsPlaceholderRole,
    };
    Q_ENUM(Role)

    struct Services {
        /// The selected organisation's schedules made from the template; empty on any failure.
        std::function<QFuture<std::vector<SchedulePtr>>(const std::string &templateId)> fetchSchedulesByTemplate;
        /// The user, none when none is found; never fails.
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        /// The coach's clients page as a picker; the chosen client ids, none when it was left.
        std::function<QFuture<std::optional<std::vector<std::string>>>()> pickClients;
        /// The template as the page edits it; null for none.
        std::function<SchedulePtr()> currentTemplate;
        /// Schedules live in the relational database, whose lists carry no phases.
        std::function<bool()> isRelationalBackend;
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        std::function<QFuture<void>(const SchedulePtr &schedule, bool finalizeSchedule)> updateScheduleStatus;
        /// Opens the schedule editor on the schedule, not editing.
        std::function<void(const SchedulePtr &schedule)> openSchedule;
        std::function<void(const QString &error)> showError;
        std::function<void(const std::string &message, const std::string &error, bool fatal)> reportCaughtException;
    };

    static constexpr const char *kStartError = "Error starting program for users";

    /// Loads the list at once.
    ActiveSchedulesForTemplateListModel(std::string templateId, Services services, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoading() const { return m_loading; }
    bool isStarting() const { return m_starting; }
    bool showEmptyText() const { return !m_loading && m_rows.empty(); }
    /// The shown schedules in their order.
    std::vector<SchedulePtr> schedules() const;

    QFuture<void> fetchSchedulesByTemplate();
    QFuture<void> startProgramForUsers();
    Q_INVOKABLE void startProgramForUsersAsync() { (void)startProgramForUsers(); }
    Q_INVOKABLE void open(int row);

signals:
    void loadingChanged();
    void startingChanged();

private:
    /// What a row shows of its client: a user record is large, and a template may run for many clients.
    struct Client {
        std::optional<std::string> username;
        std::optional<std::string> email;
        std::optional<std::string> imageUrl;
    };
    struct Row {
        SchedulePtr schedule;
        std::optional<Client> client;
        bool placeholder = false;
    };
    void setLoading(bool loading);
    void setStarting(bool starting);
    void replaceRows(const std::vector<SchedulePtr> &schedules);
    /// Names the rows by their users: those at hand at once, the others when they have all arrived.
    void loadUsers();
    QString nameOf(const Row &row) const;
    /// The template with its phases: the relational lists read schedules without them.
    QFuture<SchedulePtr> templateWithPhases();
    QFuture<void> startFor(SchedulePtr source, std::shared_ptr<std::vector<std::string>> uids, size_t next);
    void failStart(const std::exception &error);

    std::string m_templateId;
    Services m_services;
    std::vector<Row> m_rows;
    bool m_loading = true;
    bool m_starting = false;
    /// Rows loaded after a reload are told apart from the users of earlier rows still arriving.
    int m_generation = 0;
};

} // namespace movara
