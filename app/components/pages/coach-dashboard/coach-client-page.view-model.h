#pragma once

#include "blocs/client.state.h"
#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"
#include "components/shared/leads/leads-events-list.view-model.h"
#include "models/lead.model.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara::statistics {
class ExerciseEntriesState;
}

namespace movara::coaching {

/// One body-data item of the client's profile card: its icon and its value.
struct ClientMetaItem {
    QString icon;
    QString value;
    bool operator==(const ClientMetaItem &) const = default;
};
/// Age, gender, weight, height and experience level as the profile card shows them; the numbers as stored,
/// "?" for what is absent.
std::vector<ClientMetaItem> clientMetaItems(const User &user, bool useLbs, bool useInch);
/// The allowance typed into the review dialog: trimmed, a whole number, else none (which removes it).
std::optional<int64_t> readReviewAllowance(const QString &text);
/// The client's profile in the analytics dashboard: only an https address, the uid percent-encoded in the
/// fragment; none when no address is set or it is not https.
std::optional<QUrl> analyticsProfileUrl(const std::string &dashboardUrl, const std::string &uid);

/// What the client page's assistant is told with each question: which client the messages are about.
std::string assistantContextText(const std::string &uid);

/// What the client page works with.
struct CoachClientPageServices {
    ClientState::Services client;
    std::function<std::optional<std::string>()> signedInUid;
    std::function<bool()> isAdmin;
    std::function<bool()> useLbs;
    std::function<bool()> useInch;
    bool isCoachingPlatform = true;
    std::function<QFuture<std::string>(const std::string &uid)> resendInvitationEmail;
    std::function<QFuture<std::string>(const std::string &uid)> getClientInviteLink;
    std::function<void(const QString &text)> copyText;
    std::function<void(const QString &message)> showSuccessSnackbar;
    std::function<void(const QString &message)> showErrorSnackbar;
    std::function<void(const QString &error)> showErrorDialog;
    /// Asks the server for a sign-in token of the client and, with one, starts again signed in as the client.
    std::function<QFuture<void>(const std::string &uid, const std::string &password)> adminLoginAs;
    /// The analytics dashboard's profile address; empty when none is set.
    std::string analyticsDashboardUrl;
    std::function<void(const QUrl &url)> launchUrl;
    /// The profile editor for the client; settles when it closes.
    std::function<QFuture<void>(const User &user)> editProfile;
    std::function<void(const std::string &uid)> openQuestionnaire;
    /// The schedule editor on the program; settles when it closes.
    std::function<QFuture<void>(const SequentialSchedule &schedule, bool initialIsEditing)> openScheduleEditor;
    /// The program library as a picker; none when left without a choice.
    std::function<QFuture<SchedulePtr>()> pickLibrarySchedule;
    /// The full program with its phases by its id.
    std::function<QFuture<SchedulePtr>(const std::string &id)> loadSchedule;
    /// Logs at severe level and reports it as a caught exception.
    std::function<void(const std::string &message, const std::string &error)> reportFailure;
    std::function<QFuture<std::optional<Lead>>(const std::string &uid)> fetchLead;
    LeadListItemViewModel::Services leadItem;
    ClientActivitiesServices activities;
    /// The client's next training days over the given schedules, with day cards that work for the client.
    std::function<HomePageUpcomingWorkoutsComponent::Services(
        std::function<std::vector<SchedulePtr>()> schedules, const std::string &clientUid)>
        upcoming;
    /// Starts reading the client's statistics by the client's uid, before the client's record has come.
    std::function<std::shared_ptr<statistics::ExerciseEntriesState>(const std::string &uid)> readStatistics;
    /// The client's training statistics and set videos over the reads given, or over reads of their own
    /// started afresh when none are given.
    std::function<QObject *(const User &client, std::shared_ptr<statistics::ExerciseEntriesState> read, QObject *parent)>
        makeStatistics;
    /// The conversation with the client, embedded without its title bar (created when there is none yet);
    /// none for no conversation.
    std::function<QFuture<QObject *>(const std::string &uid, QObject *parent)> makeChat;
};

/// The coach's page of one client: the details and invitation actions, the body data, the programs with
/// the two ways to give the client one, the activity feed, and for administrators the sign-in as the
/// client, the analytics profile, the review allowance and the lead record. Archived clients show only a
/// notice; below 1200 pixels the blocks stack.
class CoachClientPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the client page's route.")
    Q_PROPERTY(Layout layout READ layout NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(QString uid READ uid NOTIFY changed)
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QString archivedName READ archivedName NOTIFY changed)
    Q_PROPERTY(bool isPending READ isPending NOTIFY changed)
    Q_PROPERTY(bool isMe READ isMe NOTIFY changed)
    Q_PROPERTY(bool isFemale READ isFemale NOTIFY changed)
    Q_PROPERTY(bool resending READ resending NOTIFY changed)
    Q_PROPERTY(bool fetchingLink READ fetchingLink NOTIFY changed)
    /// {icon, value} maps of the profile card. The two lists are announced only when they change: the page
    /// makes their rows anew for every announced list, and most changes of the page touch neither.
    Q_PROPERTY(QVariantList metaItems READ metaItems NOTIFY metaItemsChanged)
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY schedulesChanged)
    Q_PROPERTY(bool hasSchedules READ hasSchedules NOTIFY changed)
    Q_PROPERTY(bool showsQuestionnaireButton READ showsQuestionnaireButton NOTIFY changed)
    Q_PROPERTY(QString usedReviewText READ usedReviewText NOTIFY changed)
    Q_PROPERTY(QString allowedReviewText READ allowedReviewText NOTIFY changed)
    Q_PROPERTY(bool leadLoading READ leadLoading NOTIFY changed)
    Q_PROPERTY(bool hasLead READ hasLead NOTIFY changed)
    /// The lead card, opened expanded; null without a lead record.
    Q_PROPERTY(movara::LeadListItemViewModel *leadItem READ leadItem NOTIFY changed)
    Q_PROPERTY(QString assistantContextLabel READ assistantContextLabel NOTIFY changed)
    /// What the assistant button gives its conversation: the line naming the client.
    Q_PROPERTY(QObject *assistantPageContext READ assistantPageContext CONSTANT)
    Q_PROPERTY(movara::coaching::ClientActivitiesWidgetViewModel *activities READ activities CONSTANT)
    Q_PROPERTY(movara::ClientState *client READ client CONSTANT)
    /// The client's upcoming training days; null until the client has loaded.
    Q_PROPERTY(movara::HomePageUpcomingWorkoutsComponent *upcoming READ upcoming NOTIFY changed)
    /// The embedded conversation of the wide layout; null until it is loaded or when there is none.
    Q_PROPERTY(QObject *chat READ chat NOTIFY chatChanged)
    Q_PROPERTY(bool chatLoading READ chatLoading NOTIFY chatChanged)
    /// The client's statistics views (a statistics page model); null until the client has loaded, and
    /// replaced when they are built anew.
    Q_PROPERTY(QObject *statistics READ statistics NOTIFY statisticsChanged)
    /// Raised whenever the client's statistics are to be built anew: a workout of the client was finished.
    Q_PROPERTY(int statisticsGeneration READ statisticsGeneration NOTIFY changed)
public:
    enum class Layout { Archived, Narrow, Wide };
    Q_ENUM(Layout)

    CoachClientPageViewModel(std::optional<User> user, std::optional<std::string> userId, CoachClientPageServices services,
                             QObject *parent = nullptr);
    ~CoachClientPageViewModel() override;

    Layout layout() const;
    bool isLoading() const { return client()->user().isSkeleton; }
    bool isAdmin() const { return m_services.isAdmin && m_services.isAdmin(); }
    QString uid() const;
    QString username() const;
    QString email() const;
    QString avatarUrl() const;
    QString archivedName() const;
    bool isPending() const;
    bool isMe() const;
    bool isFemale() const;
    bool resending() const { return m_resending; }
    bool fetchingLink() const { return m_fetchingLink; }
    QVariantList metaItems() const;
    QVariantList schedules() const;
    bool hasSchedules() const;
    bool showsQuestionnaireButton() const;
    QString usedReviewText() const;
    QString allowedReviewText() const;
    bool leadLoading() const { return m_leadLoading; }
    bool hasLead() const { return m_lead.has_value(); }
    const std::optional<Lead> &lead() const { return m_lead; }
    LeadListItemViewModel *leadItem() const { return m_leadItem; }
    QString assistantContextLabel() const;
    ClientActivitiesWidgetViewModel *activities() const { return m_activities; }
    ClientState *client() const { return m_client; }
    HomePageUpcomingWorkoutsComponent *upcoming() const { return m_upcoming; }
    QObject *assistantPageContext() const { return m_assistantPageContext; }
    QObject *chat() const { return m_chat; }
    bool chatLoading() const { return m_chatLoading; }
    int statisticsGeneration() const { return m_statisticsGeneration; }
    QObject *statistics() const { return m_statistics; }

    Q_INVOKABLE void setWindowWidth(double width);
    Q_INVOKABLE void resendInvitation();
    Q_INVOKABLE void viewInviteLink();
    Q_INVOKABLE void copyEmail();
    Q_INVOKABLE void copyText(const QString &text);
    Q_INVOKABLE void editProfile();
    /// The password dialog's "Proceed": nothing without a password.
    Q_INVOKABLE void loginAsUser(const QString &password);
    Q_INVOKABLE void openAnalyticsProfile();
    /// The review dialog's "Save": stores the allowance; a failed save puts the old one back and says so.
    Q_INVOKABLE void saveReviewSubmissions(const QString &text);
    QFuture<void> saveReviewAllowance(const QString &text);
    Q_INVOKABLE void createNewSchedule();
    Q_INVOKABLE void startExistingSchedule();
    QFuture<void> startExisting();
    Q_INVOKABLE void openQuestionnaire();
    /// The lead record, loaded once for administrators.
    Q_INVOKABLE void loadLead();
    /// The conversation, requested as the page is made when the page's address names the client (before
    /// the client's record), else once the record has come, and again after a request that found none or
    /// failed.
    Q_INVOKABLE void loadChat();

public slots:
    /// The threads changed: a conversation not found yet is asked for again.
    void onThreadsChanged();
    /// The running workout changed: a finished workout of the client renews the statistics and, five
    /// seconds later, the feed.
    void onWorkoutChanged();

signals:
    void changed();
    /// The invitation link dialog is to open with the link.
    void inviteLinkReady(const QString &link);
    void chatChanged();
    void statisticsChanged();
    void metaItemsChanged();
    void schedulesChanged();

private:
    void runInvitation(bool resend);
    /// The client's days follow the client's programs once the client has loaded.
    void followClient();
    void renewStatistics();
    /// Announces the body data and the programs where they differ from what was announced last.
    void announceLists();

    CoachClientPageServices m_services;
    ClientState *m_client = nullptr;
    QObject *m_assistantPageContext = nullptr;
    ClientActivitiesWidgetViewModel *m_activities = nullptr;
    HomePageUpcomingWorkoutsComponent *m_upcoming = nullptr;
    double m_windowWidth = 0;
    bool m_resending = false;
    bool m_fetchingLink = false;
    bool m_leadLoading = false;
    bool m_leadRequested = false;
    std::optional<Lead> m_lead;
    LeadListItemViewModel *m_leadItem = nullptr;
    QObject *m_chat = nullptr;
    bool m_chatLoading = false;
    bool m_chatRequested = false;
    int m_statisticsGeneration = 0;
    QObject *m_statistics = nullptr;
    /// The statistics' reads started with the page, for the uid beside them; taken up by the first views.
    std::shared_ptr<statistics::ExerciseEntriesState> m_statisticsRead;
    QVariantList m_announcedMetaItems;
    std::vector<SchedulePtr> m_announcedSchedules;
    std::string m_statisticsReadFor;
};

} // namespace movara::coaching
