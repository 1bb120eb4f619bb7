#include "components/pages/coach-dashboard/coach-client-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"

#include <QPointer>

#include <utility>

#include "components/content-cards/schedule-records.h"
#include "i18n/translations.generated.h"
#include "models/schedule/schedule.model.h"
#include "utils/when-done.h"

#include <QUrlQuery>

namespace movara::coaching {

namespace {

auto *pageTexts()
{
    return Texts::instance().coaching()->clientPage();
}

QString numberOr(const std::optional<int64_t> &value)
{
    return value ? QString::number(*value) : pageTexts()->unknownValue();
}

/// Below this width the client page stacks its blocks.
constexpr double kWideFrom = 1200;

} // namespace

std::vector<ClientMetaItem> clientMetaItems(const User &user, bool useLbs, bool useInch)
{
    auto *data = Texts::instance().questionnaire()->userData();
    auto *texts = pageTexts();
    std::vector<ClientMetaItem> items;
    items.push_back({QStringLiteral("cake"), numberOr(user.age)});
    items.push_back({QStringLiteral("person_outline"),
                     user.gender.value_or(0) != 0 ? data->female() : data->male()});
    items.push_back({QStringLiteral("monitor_weight"),
                     user.weight ? QString::number(*user.weight) + QLatin1Char(' ') + (useLbs ? data->lbSuffix() : data->kgSuffix())
                                 : texts->unknownValue()});
    QString height = texts->unknownValue();
    if (user.height) {
        height = useInch ? QString::number(*user.height) + QLatin1Char('\'') + QString::number(user.heightInch.value_or(0))
                               + QLatin1Char('"')
                         : QString::number(*user.height) + QLatin1Char(' ') + data->cm();
    }
    items.push_back({QStringLiteral("straighten"), height});
    const QStringList levels{texts->beginner(), texts->intermediate(), texts->advanced(), texts->expert()};
    const std::optional<int64_t> level = user.experienceLevel;
    items.push_back({QStringLiteral("trending_up"),
                     level && *level >= 0 && *level < levels.size() ? levels[int(*level)] : texts->unknownValue()});
    return items;
}

std::optional<int64_t> readReviewAllowance(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

std::string assistantContextText(const std::string &uid)
{
    return "Messages are referring to the client with id: " + uid;
}

std::optional<QUrl> analyticsProfileUrl(const std::string &dashboardUrl, const std::string &uid)
{
    if (dashboardUrl.empty())
        return std::nullopt;
    QUrl url(QString::fromStdString(dashboardUrl), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    // The uid goes into the fragment encoded, so that no character of it can change the address.
    const QString fragment = QStringLiteral("distinct_id=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(uid)));
    url.setFragment(fragment, QUrl::StrictMode);
    return url;
}

CoachClientPageViewModel::CoachClientPageViewModel(std::optional<User> user, std::optional<std::string> userId,
                                                   CoachClientPageServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const std::optional<std::string> feedUser = userId ? userId : (user ? std::optional<std::string>(user->uid) : std::nullopt);
    m_client = new ClientState(std::move(user), userId, m_services.client, this);
    loadChat();
    m_activities = new ClientActivitiesWidgetViewModel(m_services.activities, feedUser, this);
    connect(m_client, &ClientState::changed, this, &CoachClientPageViewModel::followClient);
    connect(m_client, &ClientState::changed, this, &CoachClientPageViewModel::changed);
    connect(m_client, &ClientState::changed, this, &CoachClientPageViewModel::announceLists);
    m_announcedMetaItems = metaItems();
    m_announcedSchedules = m_client->schedules();
    // The statistics need the client's record for their views, but their reads only the uid: started now, they
    // come beside the record rather than after it.
    if (m_services.readStatistics && feedUser && !feedUser->empty()) {
        m_statisticsReadFor = *feedUser;
        m_statisticsRead = m_services.readStatistics(*feedUser);
    }
    followClient();
    // The conversation is about this client: its id goes with every question, the back end gives the model
    // the client's profile, and the line below names the client; answers change nothing here.
    QPointer<CoachClientPageViewModel> self(this);
    m_assistantPageContext = new AssistantPageContext(
        {.provider = [self]() -> QFuture<std::string> {
             return QtFuture::makeReadyFuture(self ? assistantContextText(self->uid().toStdString()) : std::string());
         },
         .label = [self] { return self ? self->assistantContextLabel() : QString(); }},
        this);
}

CoachClientPageViewModel::~CoachClientPageViewModel() = default;

void CoachClientPageViewModel::renewStatistics()
{
    if (isLoading() || !m_services.makeStatistics)
        return;
    if (m_statistics)
        m_statistics->deleteLater();
    std::shared_ptr<statistics::ExerciseEntriesState> read = std::exchange(m_statisticsRead, nullptr);
    if (m_statisticsReadFor != m_client->user().uid)
        read.reset();
    m_statistics = m_services.makeStatistics(m_client->user(), std::move(read), this);
    emit statisticsChanged();
}

void CoachClientPageViewModel::announceLists()
{
    if (QVariantList items = metaItems(); items != m_announcedMetaItems) {
        m_announcedMetaItems = std::move(items);
        emit metaItemsChanged();
    }
    if (m_client->schedules() != m_announcedSchedules) {
        m_announcedSchedules = m_client->schedules();
        emit schedulesChanged();
    }
}

void CoachClientPageViewModel::followClient()
{
    if (isLoading())
        return;
    loadChat();
    if (!m_statistics)
        renewStatistics();
    if (!m_services.upcoming)
        return;
    if (!m_upcoming) {
        QPointer<ClientState> client(m_client);
        // The placeholder programs shown while the list loads have no days.
        m_upcoming = new HomePageUpcomingWorkoutsComponent(
            m_services.upcoming(
                [client] {
                    return client && !client->schedulesLoading() ? client->schedules() : std::vector<SchedulePtr>{};
                },
                m_client->user().uid),
            this);
        return;
    }
    m_upcoming->refresh();
}

CoachClientPageViewModel::Layout CoachClientPageViewModel::layout() const
{
    const User &user = m_client->user();
    if (!user.isSkeleton && user.isArchived == true)
        return Layout::Archived;
    return m_windowWidth < kWideFrom ? Layout::Narrow : Layout::Wide;
}

void CoachClientPageViewModel::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit changed();
}

QString CoachClientPageViewModel::uid() const
{
    // While the record loads, the user is a placeholder whose uid is a text to show: what the page hands its
    // workout actions and assistant must name the client of the address.
    const User &user = m_client->user();
    return QString::fromStdString(user.uid.empty() || user.isSkeleton ? m_client->userId() : user.uid);
}

QString CoachClientPageViewModel::username() const
{
    const auto &name = m_client->user().username;
    return name && !name->empty() ? QString::fromStdString(*name) : pageTexts()->noUsername();
}

QString CoachClientPageViewModel::email() const
{
    const auto &email = m_client->user().email;
    return email && !email->empty() ? QString::fromStdString(*email) : pageTexts()->noEmail();
}

QString CoachClientPageViewModel::avatarUrl() const
{
    const auto &url = m_client->user().userImageUrl;
    return QString::fromStdString(url && !url->empty() ? *url : User::skeleton().userImageUrl.value_or(""));
}

QString CoachClientPageViewModel::archivedName() const
{
    const User &user = m_client->user();
    if (user.username && !user.username->empty())
        return QString::fromStdString(*user.username);
    if (user.email && !user.email->empty())
        return QString::fromStdString(*user.email);
    return uid();
}

bool CoachClientPageViewModel::isPending() const
{
    return m_client->user().firstLogin == true;
}

bool CoachClientPageViewModel::isMe() const
{
    const auto me = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    return me && m_client->user().uid == me;
}

bool CoachClientPageViewModel::isFemale() const
{
    return m_client->user().gender.value_or(0) != 0;
}

QVariantList CoachClientPageViewModel::metaItems() const
{
    QVariantList list;
    for (const ClientMetaItem &item :
         clientMetaItems(m_client->user(), m_services.useLbs && m_services.useLbs(), m_services.useInch && m_services.useInch()))
        list.append(QVariantMap{{QStringLiteral("icon"), item.icon}, {QStringLiteral("value"), item.value}});
    return list;
}

QVariantList CoachClientPageViewModel::schedules() const
{
    QVariantList list;
    for (const SchedulePtr &schedule : m_client->schedules())
        list.append(QVariant::fromValue(ScheduleRecord(schedule)));
    return list;
}

bool CoachClientPageViewModel::hasSchedules() const
{
    return !m_client->schedules().empty();
}

bool CoachClientPageViewModel::showsQuestionnaireButton() const
{
    if (m_services.isCoachingPlatform)
        return false;
    const auto &schedules = m_client->schedules();
    return std::none_of(schedules.begin(), schedules.end(),
                        [](const SchedulePtr &s) { return s && s->id == Schedule::kPersonalProgramId; });
}

QString CoachClientPageViewModel::usedReviewText() const
{
    return pageTexts()->used(QString::number(m_client->user().usedReviewSubmissions.value_or(0)));
}

QString CoachClientPageViewModel::allowedReviewText() const
{
    const auto &allowed = m_client->user().allowedReviewSubmissions;
    return allowed ? QString::number(*allowed) : QString();
}

QString CoachClientPageViewModel::assistantContextLabel() const
{
    return pageTexts()->assistantContext(QString::fromStdString(m_client->user().username.value_or("")));
}

void CoachClientPageViewModel::runInvitation(bool resend)
{
    bool &flag = resend ? m_resending : m_fetchingLink;
    const auto &call = resend ? m_services.resendInvitationEmail : m_services.getClientInviteLink;
    if (flag || !call || isLoading())
        return;
    flag = true;
    emit changed();
    whenDone(
        this, call(uid().toStdString()),
        [this, resend](const std::string &link) {
            (resend ? m_resending : m_fetchingLink) = false;
            emit changed();
            if (resend && m_services.showSuccessSnackbar)
                m_services.showSuccessSnackbar(pageTexts()->invitationSent());
            emit inviteLinkReady(QString::fromStdString(link));
        },
        [this, resend](const std::exception &) {
            (resend ? m_resending : m_fetchingLink) = false;
            emit changed();
            if (m_services.showErrorSnackbar)
                m_services.showErrorSnackbar(resend ? pageTexts()->sendFailed() : pageTexts()->linkFailed());
        });
}

void CoachClientPageViewModel::resendInvitation()
{
    runInvitation(true);
}

void CoachClientPageViewModel::viewInviteLink()
{
    runInvitation(false);
}

void CoachClientPageViewModel::copyEmail()
{
    const auto &email = m_client->user().email;
    if (email && !email->empty())
        copyText(QString::fromStdString(*email));
}

void CoachClientPageViewModel::copyText(const QString &text)
{
    if (m_services.copyText)
        m_services.copyText(text);
}

void CoachClientPageViewModel::editProfile()
{
    if (!m_services.editProfile || isLoading())
        return;
    whenDone(
        this, m_services.editProfile(m_client->user()),
        [this] {
            announceLists();
            emit changed();
        },
        [](const std::exception &) {});
}

void CoachClientPageViewModel::loginAsUser(const QString &password)
{
    if (password.isEmpty() || !m_services.adminLoginAs || !isAdmin())
        return;
    whenDone(this, m_services.adminLoginAs(uid().toStdString(), password.toStdString()), [] {},
             [this](const std::exception &error) {
                 if (m_services.reportFailure)
                     m_services.reportFailure("error: ", error.what());
                 if (m_services.showErrorDialog)
                     m_services.showErrorDialog(QString::fromUtf8(error.what()));
             });
}

void CoachClientPageViewModel::openAnalyticsProfile()
{
    const std::optional<QUrl> url = analyticsProfileUrl(m_services.analyticsDashboardUrl, uid().toStdString());
    if (!url) {
        if (m_services.showErrorSnackbar)
            m_services.showErrorSnackbar(pageTexts()->noAnalyticsAddress());
        return;
    }
    if (m_services.launchUrl)
        m_services.launchUrl(*url);
}

void CoachClientPageViewModel::saveReviewSubmissions(const QString &text)
{
    (void)saveReviewAllowance(text);
}

QFuture<void> CoachClientPageViewModel::saveReviewAllowance(const QString &text)
{
    // The holder puts the old value back when the write fails; the page says why.
    QFuture<void> saved = m_client->setAllowedReviewSubmissions(readReviewAllowance(text));
    whenDone(this, saved, [] {}, [this](const std::exception &error) {
        if (m_services.showErrorDialog)
            m_services.showErrorDialog(QString::fromUtf8(error.what()));
    });
    return saved;
}

void CoachClientPageViewModel::createNewSchedule()
{
    if (!m_services.openScheduleEditor || isLoading())
        return;
    (void)m_services.openScheduleEditor(m_client->createScheduleForClient(), true);
}

void CoachClientPageViewModel::startExistingSchedule()
{
    (void)startExisting();
}

QFuture<void> CoachClientPageViewModel::startExisting()
{
    if (!m_services.pickLibrarySchedule || isLoading())
        return QtFuture::makeReadyFuture();
    const std::string clientUid = uid().toStdString();
    auto services = m_services;
    QFuture<void> flow =
        m_services.pickLibrarySchedule()
            .then([services](SchedulePtr picked) -> QFuture<SchedulePtr> {
                if (!picked || !picked->id || !services.loadSchedule)
                    return QtFuture::makeReadyFuture(picked);
                return services.loadSchedule(*picked->id);
            })
            .unwrap()
            .then([services, clientUid](SchedulePtr full) -> QFuture<void> {
                if (!full)
                    return QtFuture::makeReadyFuture();
                return services.openScheduleEditor(SequentialSchedule::startScheduleForUser(*full, clientUid), false);
            })
            .unwrap();
    whenDone(this, flow, [] {}, [this](const std::exception &error) {
        if (m_services.reportFailure)
            m_services.reportFailure("Error in start_existing", error.what());
        if (m_services.showErrorDialog)
            m_services.showErrorDialog(QString::fromUtf8(error.what()));
    });
    return flow;
}

void CoachClientPageViewModel::openQuestionnaire()
{
    if (m_services.openQuestionnaire && !isLoading())
        m_services.openQuestionnaire(uid().toStdString());
}

void CoachClientPageViewModel::loadLead()
{
    if (m_leadRequested || !isAdmin() || !m_services.fetchLead || uid().isEmpty())
        return;
    m_leadRequested = true;
    m_leadLoading = true;
    emit changed();
    whenDone(
        this, m_services.fetchLead(uid().toStdString()),
        [this](const std::optional<Lead> &lead) {
            m_lead = lead;
            if (lead)
                m_leadItem = new LeadListItemViewModel(*lead, true, m_services.leadItem, this);
            m_leadLoading = false;
            emit changed();
        },
        [this](const std::exception &) {
            m_leadLoading = false;
            emit changed();
        });
}

void CoachClientPageViewModel::loadChat()
{
    // The conversation needs only the client's uid, which the page's address gives before the client's record
    // has come: asked for as the page is made, its messages are read beside the record rather than after the
    // page's other reads. A client who is the signed-in user gets no conversation.
    const std::string client = isLoading() ? m_client->userId() : m_client->user().uid;
    const auto me = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    if (m_chatRequested || client.empty() || client == me || !m_services.makeChat)
        return;
    m_chatRequested = true;
    m_chatLoading = true;
    emit chatChanged();
    whenDone(
        this, m_services.makeChat(client, this),
        [this](QObject *chat) {
            m_chat = chat;
            // Without a conversation the next change of the threads asks again.
            m_chatRequested = chat != nullptr;
            m_chatLoading = false;
            emit chatChanged();
        },
        [this](const std::exception &) {
            m_chatRequested = false;
            m_chatLoading = false;
            emit chatChanged();
        });
}

void CoachClientPageViewModel::onThreadsChanged()
{
    if (!m_chat)
        loadChat();
}

void CoachClientPageViewModel::onWorkoutChanged()
{
    // The feed checks the workout itself; it also knows its client before the client's record has loaded.
    m_activities->onWorkoutChanged();
    const auto &creator = m_services.activities.lastFinishedCreatorUid;
    const auto &running = m_services.activities.workoutRunning;
    if (!creator || creator() != uid().toStdString() || (running && running()))
        return;
    ++m_statisticsGeneration;
    renewStatistics();
    emit changed();
}

} // namespace movara::coaching
