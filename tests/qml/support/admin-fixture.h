#pragma once

#include "support/done-recorder.h"

#include "components/pages/admin-dashboard-page/admin-ai-conversation-detail.view-model.h"
#include "components/pages/admin-dashboard-page/admin-ai-conversations-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-dashboard-page.view-model.h"
#include "components/pages/admin-dashboard-page/admin-exercise-entries-list.list-model.h"
#include "components/pages/admin-dashboard-page/admin-workout-list.list-model.h"
#include "components/pages/support-page/support-page.view-model.h"
#include "components/pages/support-page/support-ticket-list.view-model.h"
#include "components/shared/leads/leads-events-list.view-model.h"
#include "sdk/document-database.h"

#include <QDateTime>

namespace movara::test_support {

/// The support form, the ticket list, the administrator console over three tickets, three logs, two
/// workouts and three recordings in memory, and one log's detail; the fakes list in `done` what they were asked.
class AdminFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    Q_INVOKABLE QObject *supportPage(bool signedIn)
    {
        SupportPageViewModel::Services s;
        s.uid = [signedIn] { return signedIn ? std::optional<std::string>("ann") : std::nullopt; };
        s.userEmail = [] { return std::optional<std::string>("ann@example.org"); };
        s.nowMs = [] { return kNow; };
        s.pickMedia = [] { return QtFuture::makeReadyFuture(std::vector<std::string>{"/tmp/a.png", "/tmp/b.png"}); };
        s.requestNotifications = [](const std::string &) { return QtFuture::makeReadyFuture(); };
        s.upload = [](const std::string &, const std::string &name) { return QtFuture::makeReadyFuture("http://media/cdn/" + name); };
        s.pushTicket = [this](const Json &) {
            record("pushTicket");
            return QtFuture::makeReadyFuture();
        };
        s.whileBusy = [](QFuture<void> work, const QString &) { return work; };
        s.showAlert = [this](const QString &title, const QString &) {
            record("alert:" + title);
            return QtFuture::makeReadyFuture();
        };
        s.showError = [this](const QString &title, const QString &, const QString &) { record("error:" + title); };
        s.openLogin = [this] { record("login"); };
        s.closePage = [this] { record("close"); };
        return new SupportPageViewModel({}, std::move(s), this);
    }

    Q_INVOKABLE QObject *ticketList() { return makeTickets(this); }
    /// A busy day: `count` leads who signed up today, a second apart.
    Q_INVOKABLE QObject *leadsOfADay(int count)
    {
        std::vector<Lead> day;
        for (int i = 0; i < count; ++i)
            day.push_back(signedUpLead("lead" + std::to_string(i), kNow - i * 1000));
        return makeLeadEvents(this, std::move(day));
    }

    Q_INVOKABLE QObject *console(bool admin)
    {
        admin::AdminDashboardPageViewModel::Services s;
        s.isAdmin = [admin] { return admin; };
        s.startLoads = [this] { record("startLoads"); };
        s.userById = [this](const std::string &uid) {
            record(QString::fromStdString("user:" + uid));
            return QtFuture::makeReadyFuture(uid == "ann" ? user("ann") : std::nullopt);
        };
        s.userByEmail = [this](const std::string &email) {
            record(QString::fromStdString("email:" + email));
            return QtFuture::makeReadyFuture(std::optional<User>());
        };
        s.fetchOrganization = [this](const std::string &id) {
            record(QString::fromStdString("organization:" + id));
            return QtFuture::makeReadyFuture(std::optional<Organization>());
        };
        s.openClient = [this](const User &found) { record(QString::fromStdString("open:" + found.uid)); };
        s.showSnackbar = [this](const QString &text) { record("snackbar:" + text); };
        s.makeList = [this](admin::AdminDashboardPageViewModel::Tab tab, QObject *parent) -> QObject * {
            record("list:" + QString::number(int(tab)));
            switch (tab) {
            case admin::AdminDashboardPageViewModel::SupportTicketsTab: return makeTickets(parent);
            case admin::AdminDashboardPageViewModel::WorkoutTab: return makeWorkouts(parent);
            case admin::AdminDashboardPageViewModel::RecordingsTab: return makeRecordings(parent);
            case admin::AdminDashboardPageViewModel::AiConversationsTab: return makeConversations(parent);
            case admin::AdminDashboardPageViewModel::EventsTab: return makeLeadEvents(parent);
            default: return nullptr;
            }
        };
        return new admin::AdminDashboardPageViewModel(std::move(s), this);
    }

    Q_INVOKABLE QObject *conversationDetail()
    {
        admin::AdminAiConversationDetailViewModel::Services s;
        s.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.copyText = [this](const QString &text) { record("copy:" + text); };
        s.showSnackbar = [this](const QString &text, int) { record("snackbar:" + text); };
        s.defaultAvatarUrl = "";
        return new admin::AdminAiConversationDetailViewModel(logs().front(), std::move(s), this);
    }

private:
    static constexpr int64_t kNow = 1'773'921'600'000; // 2026-03-19 12:00 UTC

    static std::optional<User> user(const std::string &uid)
    {
        User found;
        found.uid = uid;
        found.email = uid + "@example.org";
        return found;
    }
    static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(kNow); }

    class StillListener : public ListenerRegistration {
    public:
        void cancel() override {}
    };

    static Lead signedUpLead(const std::string &id, int64_t at)
    {
        Lead lead;
        lead.id = id;
        lead.email = id + "@example.org";
        lead.latestUpdateEvent = "signup";
        lead.latestUpdateDate = at;
        return lead;
    }

    /// Today's one lead, who signed up.
    QObject *makeLeadEvents(QObject *parent) { return makeLeadEvents(parent, {signedUpLead("ann", kNow - 60'000)}); }

    QObject *makeLeadEvents(QObject *parent, std::vector<Lead> day)
    {
        LeadsEventsListViewModel::Services s;
        s.fetchLeadsForDay = [day](const QDateTime &) { return QtFuture::makeReadyFuture(day); };
        s.item.markLeadAsSeen = [this](const std::string &uid) {
            record(QString::fromStdString("seen:" + uid));
            return QtFuture::makeReadyFuture();
        };
        s.item.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.item.openClient = [this](const User &found) { record(QString::fromStdString("open:" + found.uid)); };
        s.item.showSnackbar = [this](const QString &text) { record("snackbar:" + text); };
        s.nowMs = [] { return kNow; };
        return new LeadsEventsListViewModel(std::move(s), parent);
    }

    QObject *makeTickets(QObject *parent)
    {
        SupportTicketListViewModel::Services s;
        s.listenTickets = [](std::function<void(std::vector<SupportTicket>)> onTickets, auto) {
            std::vector<SupportTicket> tickets(3);
            tickets[0].id = "t1";
            tickets[0].uid = "ann";
            tickets[0].email = "ann@example.org";
            tickets[0].subject = "bug";
            tickets[0].message = "The timer stops when I lock the screen.";
            tickets[0].date = kNow - 3'600'000;
            tickets[0].attachments = {{"http://media/cdn/user-uploads/ann/123e4567-e89b-42d3-a456-426614174000-screen.PNG?x=1",
                                       "http://media/cdn/user-uploads/ann/log%20file.pdf", "http://media/cdn/user-uploads/ann/"}};
            tickets[1].id = "t2";
            tickets[1].email = "guest@example.org";
            tickets[1].subject = "feedback";
            tickets[1].message = "Love the app!";
            tickets[1].date = kNow - 7'200'000;
            tickets[2].id = "t3";
            tickets[2].uid = "bob";
            tickets[2].email = "bob@example.org";
            tickets[2].subject = "support-program";
            tickets[2].message = "Can I swap Tuesday and Thursday?";
            tickets[2].date = kNow - 86'400'000;
            tickets[2].threadId = "th3";
            tickets[2].firstReplyAt = kNow - 80'000'000;
            onTickets(tickets);
            return std::make_unique<StillListener>();
        };
        s.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.sendInAppReply = [this](const std::string &text, std::shared_ptr<SupportTicket>) {
            record("reply:" + QString::fromStdString(text));
            return QtFuture::makeReadyFuture();
        };
        s.sendEmailCopy = [this](const std::string &reply, const SupportTicket &) {
            record("email:" + QString::fromStdString(reply));
            return QtFuture::makeReadyFuture();
        };
        s.getMessageThread = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<MessageThread>()); };
        s.openThread = [this](const MessageThread &) { record("thread"); };
        s.openClient = [this](const User &found) { record(QString::fromStdString("client:" + found.uid)); };
        s.whileBusy = [](QFuture<void> work, const QString &) { return work; };
        s.showSnackbar = [this](const QString &text) { record("snackbar:" + text); };
        s.showAlert = [this](const QString &title, const QString &) { record("alert:" + title); };
        s.showError = [this](const QString &title, const QString &, const QString &) { record("error:" + title); };
        s.copyText = [this](const QString &text) { record("copy:" + text); };
        s.launchUrl = [this](const QString &url) { record("launch:" + url); };
        return new SupportTicketListViewModel(std::move(s), parent);
    }

    static std::vector<AiConversationLog> logs()
    {
        const Json turn = {
            {"userMessage", "Build me a three-day split"},
            {"timestamp", "2026-03-19T11:02:00Z"},
            {"iterations",
             {{{"index", 0},
               {"durationMs", 812},
               {"usage", {{"inputTokens", 1200}, {"outputTokens", 310}}},
               {"toolCalls", {{{"name", "searchPresets"}, {"input", {{"query", "squat"}}}, {"result", {{"count", 3}}}, {"durationMs", 40}}}},
               {"llmResponse", {{{"type", "tool_use"}, {"name", "createRoutine"}, {"input", {{"days", 3}}}}}}},
              {{"index", 1}, {"durationMs", 530}, {"llmResponse", {{{"type", "text"}, {"text", "Here is your split: push, pull, legs."}}}}}}},
            {"status", "completed"},
            {"durationMs", 1342},
            {"cost", {{"formatted", "$0.0042"}, {"totalUSD", 0.0042}}}};
        const Json failed = {{"userMessage", "And a deload week?"}, {"status", "error"}, {"error", "The model server did not answer."}};
        return {
            AiConversationLog::fromDoc("AiConversationLogs/log1", {{"assistantName", "Coach assistant"}, {"provider", "local"},
                                                                   {"model", "llama"}, {"userId", "ann"}, {"organizationId", "org1"},
                                                                   {"createdAt", kNow - 3'600'000}, {"updatedAt", kNow - 600'000},
                                                                   {"turns", {turn, failed}}}),
            AiConversationLog::fromDoc("AiConversationLogs/log2", {{"updatedAt", kNow - 3 * 86'400'000}, {"turns", {turn}}}),
            AiConversationLog::fromDoc("AiConversationLogs/log3", {{"model", "mini"}, {"updatedAt", kNow - 10 * 86'400'000}}),
        };
    }

    QObject *makeConversations(QObject *parent)
    {
        admin::AdminAiConversationsListModel::Services s;
        s.fetchLogs = [](const std::optional<DocumentSnapshot> &) {
            return QtFuture::makeReadyFuture(admin::AdminAiConversationsListModel::LogPage{logs(), std::nullopt});
        };
        s.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.now = now;
        s.openClient = [this](const std::string &uid) { record(QString::fromStdString("client:" + uid)); };
        s.openDetail = [this](const AiConversationLog &log) { record(QString::fromStdString("detail:" + log.id)); };
        return new admin::AdminAiConversationsListModel(std::move(s), parent);
    }

    QObject *makeWorkouts(QObject *parent)
    {
        admin::AdminWorkoutListModel::Services s;
        s.fetchThreads = [](const std::optional<DocumentSnapshot> &) {
            std::vector<WorkoutThread> threads(2);
            threads[0].id = "w1";
            threads[0].workout = Workout::fromJson({{"id", "w1"}, {"name", "Upper body"}, {"creatorUid", "ann"}, {"routineName", "Upper body"},
                                                    {"startedAt", kNow - 5'400'000}, {"finishedAt", kNow - 1'500'000}});
            threads[1].id = "w2";
            threads[1].workout = Workout::fromJson({{"id", "w2"}, {"name", "Run"}, {"finishedAt", kNow - 2 * 86'400'000}});
            return QtFuture::makeReadyFuture(admin::AdminWorkoutListModel::ThreadPage{threads, std::nullopt});
        };
        s.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.now = now;
        s.progressMediaCount = [](const std::string &, const std::string &id) { return id == "w1" ? 2 : 0; };
        s.openLog = [this](const WorkoutThread &thread) { record(QString::fromStdString("log:" + thread.id)); };
        return new admin::AdminWorkoutListModel(std::move(s), parent);
    }

    QObject *makeRecordings(QObject *parent)
    {
        admin::AdminExerciseEntriesListModel::Services s;
        s.fetchEntries = [](const std::optional<DocumentSnapshot> &) {
            const auto set = [](std::optional<int64_t> requested, std::optional<bool> closed) {
                ExerciseSet recorded = ExerciseSet::fromJson(Json{{"id", "s"}});
                recorded.attachment = FileAttachment::fromUploadedFile("v.mp4", "video", "http://media/cdn/v.mp4", "a");
                recorded.reviewRequestedAt = requested;
                recorded.submissionClosed = closed;
                return recorded;
            };
            BaseExerciseWorkout squat;
            squat.name = "Back Squat";
            squat.createdBy = "ann";
            squat.routineName = "Legs day";
            squat.workoutFinishedAt = kNow - 7'200'000;
            squat.sets = {set(kNow, std::nullopt), set(kNow, true)};
            BaseExerciseWorkout press;
            press.name = "Overhead Press";
            press.createdBy = "bob";
            press.workoutFinishedAt = kNow - 3 * 86'400'000;
            press.sets = {set(std::nullopt, std::nullopt)};
            return QtFuture::makeReadyFuture(admin::AdminExerciseEntriesListModel::EntryPage{{squat, press}, std::nullopt});
        };
        s.getUser = [](const std::string &uid) { return QtFuture::makeReadyFuture(user(uid)); };
        s.now = now;
        s.administratorUid = [] { return std::optional<std::string>("erin"); };
        s.threadWithUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<MessageThread>()); };
        s.openClient = [this](const std::string &uid) { record(QString::fromStdString("client:" + uid)); };
        s.openSet = [this](const BaseExerciseWorkout &entry, const ExerciseSet &, const std::optional<MessageThread> &) {
            record(QString::fromStdString("set:" + entry.name));
        };
        return new admin::AdminExerciseEntriesListModel(std::move(s), parent);
    }
};

} // namespace movara::test_support
