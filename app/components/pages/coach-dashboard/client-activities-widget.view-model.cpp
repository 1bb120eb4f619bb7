#include "components/pages/coach-dashboard/client-activities-widget.view-model.h"

#include "api/dataconnect/_base.h"
#include "components/shared/lists/time-ago.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::coaching {

namespace {

struct TypeLook {
    const char *type;
    QString (*name)();
    const char *icon;
    QRgb color;
};

auto *activityTexts()
{
    return Texts::instance().coaching()->activities();
}

const std::vector<TypeLook> &typeLooks()
{
    static const std::vector<TypeLook> looks{
        {"workout_completed", [] { return activityTexts()->workoutCompleted(); }, "fitness_center", 0xFF4CAF50},
        {"first_signup", [] { return activityTexts()->firstSignup(); }, "person_add", 0xFF2196F3},
        {"program_started", [] { return activityTexts()->programStarted(); }, "play_arrow", 0xFFFF9800},
        {"program_completed", [] { return activityTexts()->programCompleted(); }, "emoji_events", 0xFFFFC107},
        {"phase_completed", [] { return activityTexts()->phaseCompleted(); }, "check_circle", 0xFF00BCD4},
        {"streak_achieved", [] { return activityTexts()->streakAchieved(); }, "local_fire_department", 0xFFF44336},
        {"weight_logged", [] { return activityTexts()->weightLogged(); }, "monitor_weight", 0xFF9C27B0},
        {"goal_reached", [] { return activityTexts()->goalReached(); }, "flag", 0xFF009688},
        {"new_lead", [] { return activityTexts()->newLead(); }, "contact_mail", 0xFF3F51B5},
    };
    return looks;
}

const TypeLook *lookOf(const std::string &type)
{
    const auto &looks = typeLooks();
    const auto found = std::find_if(looks.begin(), looks.end(), [&](const TypeLook &look) { return type == look.type; });
    return found == looks.end() ? nullptr : &*found;
}

std::optional<std::string> metadataText(const ClientActivity &activity, const char *key)
{
    if (!activity.metadata || !activity.metadata->is_object())
        return std::nullopt;
    const auto it = activity.metadata->find(key);
    if (it == activity.metadata->end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

CoachingLead leadOf(const ClientActivity &activity)
{
    CoachingLead lead;
    lead.email = metadataText(activity, "email");
    lead.message = metadataText(activity, "message");
    lead.type = metadataText(activity, "type");
    lead.assessmentId = metadataText(activity, "assessmentId");
    lead.assessmentSubmissionId = metadataText(activity, "assessmentSubmissionId");
    lead.createdAt = activity.createdAt;
    return lead;
}

} // namespace

const std::vector<std::string> &ActivityType::all()
{
    static const std::vector<std::string> types = [] {
        std::vector<std::string> made;
        for (const TypeLook &look : typeLooks())
            made.emplace_back(look.type);
        return made;
    }();
    return types;
}

QString ActivityType::getDisplayName(const std::string &type)
{
    const TypeLook *look = lookOf(type);
    return look ? look->name() : QString::fromStdString(type);
}

QString ActivityType::icon(const std::string &type)
{
    const TypeLook *look = lookOf(type);
    return QString::fromLatin1(look ? look->icon : "history");
}

QColor ActivityType::color(const std::string &type)
{
    const TypeLook *look = lookOf(type);
    return look ? QColor::fromRgba(look->color) : QColor();
}

ClientActivitiesWidgetViewModel::ClientActivitiesWidgetViewModel(ClientActivitiesServices services,
                                                                 std::optional<std::string> userId, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services)), m_userId(std::move(userId))
{
    if (m_userId && m_userId->empty())
        m_userId.reset();
    loadActivities();
}

QString activitySentence(const ClientActivity &activity)
{
    auto *texts = Texts::instance().coaching()->activities();
    const auto part = [&activity](const char *key) {
        const auto value = activity.metadataText(key);
        return value ? std::optional(QString::fromStdString(*value)) : std::nullopt;
    };
    const std::string type = activity.activityType.value_or("");
    const QString name = part("username").value_or(texts->someUser());
    if (type == "first_signup")
        return texts->signedUp(name);
    if (type == "workout_completed") {
        auto workout = part("workoutName");
        if (!workout)
            workout = part("routineName");
        return workout ? texts->completed(name, *workout) : texts->completedAWorkout(name);
    }
    if (type == "program_started")
        return texts->started(name, part("programName").value_or(texts->aProgram()));
    if (type == "program_completed")
        return texts->completed(name, part("programName").value_or(texts->aProgram()));
    if (type == "phase_completed")
        return texts->completed(name, part("phaseName").value_or(texts->aPhase()));
    if (type == "new_lead") {
        const auto email = part("email");
        return email ? texts->newLeadFrom(*email) : texts->newLeadReceived();
    }
    return QString::fromStdString(activity.title.value_or(""));
}

ClientActivitiesWidgetViewModel::~ClientActivitiesWidgetViewModel() = default;

int ClientActivitiesWidgetViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_loading ? kPlaceholderRows : int(m_activities.size());
}

QVariant ClientActivitiesWidgetViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ClientActivity activity = m_loading ? ClientActivity::skeleton() : m_activities[size_t(index.row())];
    const std::string type = activity.activityType.value_or("");
    switch (role) {
    case SentenceRole:
        return activitySentence(activity);
    case TypeLabelRole:
        return ActivityType::getDisplayName(type);
    case IconRole:
        return ActivityType::icon(type);
    case ColorRole:
        return ActivityType::color(type);
    case AgeRole:
        return activity.createdAt && m_services.nowMs ? formatTimeAgo(m_services.nowMs(), *activity.createdAt) : QString();
    case ShowsAvatarRole:
        return showUserAvatar() && activity.userId && !activity.userId->empty();
    case AvatarRole: {
        if (activity.isSkeleton || !activity.userId)
            return QString::fromStdString(User::skeleton().userImageUrl.value_or(""));
        const auto found = m_avatars.find(*activity.userId);
        if (found == m_avatars.end() || found->second.isEmpty())
            return QString::fromStdString(User::skeleton().userImageUrl.value_or(""));
        return found->second;
    }
    case PlaceholderRole:
        return activity.isSkeleton;
    default:
        return {};
    }
}

QHash<int, QByteArray> ClientActivitiesWidgetViewModel::roleNames() const
{
    return {{SentenceRole, "sentence"},       {TypeLabelRole, "typeLabel"}, {IconRole, "icon"},
            {ColorRole, "typeColor"},         {AgeRole, "age"},             {AvatarRole, "avatarUrl"},
            {ShowsAvatarRole, "showsAvatar"}, {PlaceholderRole, "isPlaceholder"}};
}

QString ClientActivitiesWidgetViewModel::chipLabel() const
{
    if (m_selectedTypes.empty())
        return activityTexts()->allTypes();
    if (m_selectedTypes.size() == 1)
        return ActivityType::getDisplayName(m_selectedTypes.front());
    return activityTexts()->typesCount(QString::number(m_selectedTypes.size()));
}

QVariantList ClientActivitiesWidgetViewModel::filterOptions() const
{
    QVariantList options;
    for (const std::string &type : ActivityType::all()) {
        const bool checked = std::find(m_selectedTypes.begin(), m_selectedTypes.end(), type) != m_selectedTypes.end();
        options.append(QVariantMap{{QStringLiteral("value"), QString::fromStdString(type)},
                                   {QStringLiteral("name"), ActivityType::getDisplayName(type)},
                                   {QStringLiteral("icon"), ActivityType::icon(type)},
                                   {QStringLiteral("color"), ActivityType::color(type)},
                                   {QStringLiteral("checked"), checked}});
    }
    return options;
}

QFuture<ActivityPage> ClientActivitiesWidgetViewModel::fetchActivities(int64_t offset) const
{
    if (!m_selectedTypes.empty() && m_userId)
        return m_services.fetchByTypesAndUser(m_selectedTypes, *m_userId, offset);
    if (!m_selectedTypes.empty())
        return m_services.fetchByTypes(m_selectedTypes, offset);
    if (m_userId)
        return m_services.fetchByUser(*m_userId, offset);
    return m_services.fetchAll(offset);
}

void ClientActivitiesWidgetViewModel::loadActivities()
{
    const int64_t generation = ++m_generation;
    beginResetModel();
    m_loading = true;
    m_loadingMore = false;
    m_hasMore = true;
    m_activities.clear();
    endResetModel();
    emit stateChanged();
    const auto settle = [this, generation](std::vector<ClientActivity> activities, bool hasMore) {
        if (generation != m_generation)
            return;
        beginResetModel();
        m_activities = std::move(activities);
        m_hasMore = hasMore;
        m_loading = false;
        endResetModel();
        emit stateChanged();
        lookUpUsers(0);
    };
    whenDone(
        this, fetchActivities(0), [settle](const ActivityPage &page) { settle(page.items, page.hasMore); },
        [this, settle](const std::exception &error) {
            if (m_services.print)
                m_services.print(std::string("Error loading activities: ") + error.what());
            settle({}, m_hasMore);
        });
}

void ClientActivitiesWidgetViewModel::loadMore()
{
    if (m_loading || m_loadingMore || !m_hasMore)
        return;
    const int64_t generation = m_generation;
    m_loadingMore = true;
    emit stateChanged();
    whenDone(
        this, fetchActivities(int64_t(m_activities.size())),
        [this, generation](const ActivityPage &page) {
            if (generation != m_generation)
                return;
            const size_t from = m_activities.size();
            if (!page.items.empty()) {
                beginInsertRows({}, int(from), int(from + page.items.size() - 1));
                m_activities.insert(m_activities.end(), page.items.begin(), page.items.end());
                endInsertRows();
            }
            m_hasMore = page.hasMore;
            m_loadingMore = false;
            emit stateChanged();
            lookUpUsers(from);
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            if (m_services.print)
                m_services.print(std::string("Error loading more activities: ") + error.what());
            m_loadingMore = false;
            emit stateChanged();
        });
}

void ClientActivitiesWidgetViewModel::toggleActivityType(const QString &type)
{
    const std::string value = type.toStdString();
    const auto found = std::find(m_selectedTypes.begin(), m_selectedTypes.end(), value);
    if (found == m_selectedTypes.end())
        m_selectedTypes.push_back(value);
    else
        m_selectedTypes.erase(found);
    loadActivities();
}

void ClientActivitiesWidgetViewModel::clearActivityTypes()
{
    m_selectedTypes.clear();
    loadActivities();
}

void ClientActivitiesWidgetViewModel::tapRow(int row)
{
    if (m_loading || row < 0 || size_t(row) >= m_activities.size())
        return;
    const ClientActivity &activity = m_activities[size_t(row)];
    const std::string type = activity.activityType.value_or("");
    if (type == "new_lead") {
        if (m_services.openLead)
            m_services.openLead(leadOf(activity));
    } else if (type == "workout_completed" || type == "program_completed" || type == "phase_completed") {
        if (activity.workoutId && m_services.openWorkoutLog)
            m_services.openWorkoutLog(*activity.workoutId);
    } else if (type == "program_started") {
        // The schedule page needs an id: a start without its program opens nothing.
        if (activity.programId && !activity.programId->empty() && m_services.openSchedule)
            m_services.openSchedule(*activity.programId);
    } else if (activity.userId && !activity.userId->empty() && m_services.openClient) {
        m_services.openClient(*activity.userId);
    }
}

void ClientActivitiesWidgetViewModel::onWorkoutChanged()
{
    if (!m_userId || !m_services.lastFinishedCreatorUid || !m_services.later)
        return;
    if (m_services.lastFinishedCreatorUid() != m_userId || (m_services.workoutRunning && m_services.workoutRunning()))
        return;
    m_services.later(5000, this, [this] { loadActivities(); });
}

void ClientActivitiesWidgetViewModel::lookUpUsers(size_t from)
{
    if (!showUserAvatar() || !m_services.getUser)
        return;
    for (size_t i = from; i < m_activities.size(); ++i) {
        const std::optional<std::string> &uid = m_activities[i].userId;
        if (!uid || uid->empty() || m_avatars.count(*uid))
            continue;
        m_avatars[*uid] = QString();
        whenDone(
            this, m_services.getUser(*uid),
            [this, id = *uid](const std::optional<User> &user) {
                m_avatars[id] = user && user->userImageUrl ? QString::fromStdString(*user->userImageUrl) : QString();
                for (size_t row = 0; row < m_activities.size(); ++row) {
                    if (m_activities[row].userId == id)
                        emit dataChanged(index(int(row)), index(int(row)), {AvatarRole});
                }
            },
            [](const std::exception &) {});
    }
}

} // namespace movara::coaching
