#include "backend/dataconnect/back-office-rows.h"

#include "backend/dataconnect/timestamp-text.h"

#include <algorithm>
#include <array>

namespace movara::backend::dataconnect {

namespace {

SqlValue sqlTextOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? SqlValue(it->get<std::string>()) : SqlValue(std::monostate{});
}

SqlValue flagOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? SqlValue(int64_t(it->get<bool>())) : SqlValue(std::monostate{});
}

/// A time kept as milliseconds since the epoch, or as a timestamp text, in the stored form.
SqlValue timeOf(const Json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end())
        return std::monostate{};
    if (it->is_number())
        return timestampText(it->get<int64_t>());
    if (it->is_string())
        if (const auto instant = epochMillisOf(it->get<std::string>()))
            return timestampText(*instant);
    return std::monostate{};
}

/// What each user event stands for in the feed. Both spellings of an event's type are taken.
struct EventActivity {
    std::array<const char *, 2> eventTypes;
    const char *activityType;
    const char *title;
};
constexpr EventActivity kEventActivities[] = {
    {{"user.signup", "signup"}, "first_signup", "Signed up"},
    {{"workout.finished", "workout_finished"}, "workout_completed", "Completed a workout"},
    {{"program.created", "program_created"}, "program_started", "Started a program"},
};

const EventActivity *activityOf(const std::string &eventType)
{
    for (const EventActivity &activity : kEventActivities)
        for (const char *type : activity.eventTypes)
            if (eventType == type)
                return &activity;
    return nullptr;
}

/// The id under either key an event's data uses for it: its own, or that of the workout it carries.
SqlValue idIn(const Json &data, const char *key)
{
    if (!data.is_object())
        return std::monostate{};
    if (SqlValue direct = sqlTextOf(data, key); !std::holds_alternative<std::monostate>(direct))
        return direct;
    const auto workout = data.find("workout");
    return workout != data.end() && workout->is_object() ? sqlTextOf(*workout, key == std::string("workoutId") ? "id" : key)
                                                          : SqlValue(std::monostate{});
}

/// What the feed shows of an event beside the member's name: the workout's and the program's names.
Json detailsOf(const EventActivity &activity, const Json &data)
{
    Json details = Json::object();
    if (!data.is_object())
        return details;
    const auto copy = [&details](const Json &from, const char *key, const char *as) {
        if (const auto it = from.find(key); it != from.end() && it->is_string())
            details[as] = *it;
    };
    if (std::string(activity.activityType) == "workout_completed") {
        copy(data, "id", "workoutThreadId");
        if (const auto workout = data.find("workout"); workout != data.end() && workout->is_object()) {
            copy(*workout, "name", "workoutName");
            copy(*workout, "routineName", "routineName");
        }
    } else if (std::string(activity.activityType) == "program_started") {
        copy(data, "programName", "programName");
        copy(data, "name", "programName");
    }
    return details;
}

/// The id of a top-level document of collection, none for any other path.
std::optional<std::string> topLevelId(const std::string &path, std::string_view collection)
{
    const size_t slash = path.find('/');
    if (slash == std::string::npos || std::string_view(path).substr(0, slash) != collection
        || path.find('/', slash + 1) != std::string::npos)
        return std::nullopt;
    return path.substr(slash + 1);
}

} // namespace

bool BackOfficeRows::concerns(const std::vector<DocumentStore::CommittedChange> &changes)
{
    return std::any_of(changes.begin(), changes.end(), [](const DocumentStore::CommittedChange &change) {
        return topLevelId(change.path, "Users") || (change.created && topLevelId(change.path, "UserEvents"));
    });
}

void BackOfficeRows::keep(const std::vector<DocumentStore::CommittedChange> &changes)
{
    m_store.inTransaction([&] {
        for (const auto &change : changes) {
            if (const auto uid = topLevelId(change.path, "Users"))
                putUser(*uid, change.data);
            else if (const auto eventId = topLevelId(change.path, "UserEvents"); eventId && change.created && change.data)
                addActivityFor(*eventId, *change.data);
        }
    });
}

void BackOfficeRows::putUser(const std::string &uid, const std::optional<Json> &document)
{
    m_store.inTransaction([&] {
        SqliteDatabase &db = m_store.database();
        const SqlValue organization = document ? sqlTextOf(*document, "organizationId") : SqlValue(std::monostate{});
        const auto *name = std::get_if<std::string>(&organization);
        if (!name || name->empty()) {
            db.prepared(R"sql(DELETE FROM "users" WHERE "id" = ?)sql")->bind(uid).run();
            return;
        }
        const Json &user = *document;
        // Updated in place rather than replaced, so that the kept number of clients follows the change: a
        // replaced row is deleted without the delete trigger.
        auto put = db.prepared(R"sql(INSERT INTO "users" ("id", "email", "username", "userImageUrl", "isCoach",
            "isClient", "isArchived", "organizationId", "signupDate", "updateDate") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
            ON CONFLICT ("id") DO UPDATE SET "email" = excluded."email", "username" = excluded."username",
            "userImageUrl" = excluded."userImageUrl", "isCoach" = excluded."isCoach", "isClient" = excluded."isClient",
            "isArchived" = excluded."isArchived", "organizationId" = excluded."organizationId",
            "signupDate" = excluded."signupDate", "updateDate" = excluded."updateDate")sql");
        put->bindAll({uid, sqlTextOf(user, "email"), sqlTextOf(user, "username"), sqlTextOf(user, "userImageUrl"),
                      flagOf(user, "isCoach"), flagOf(user, "isClient"), flagOf(user, "isArchived"), organization,
                      timeOf(user, "signupDate"), timeOf(user, "updateDate")});
        put->run();
    });
}

void BackOfficeRows::addActivityFor(const std::string &eventId, const Json &event)
{
    if (!event.is_object())
        return;
    const EventActivity *activity = activityOf(event.value("type", Json()).is_string() ? event["type"].get<std::string>() : "");
    const SqlValue uid = sqlTextOf(event, "uid");
    if (!activity || !std::holds_alternative<std::string>(uid))
        return;
    const Json data = event.value("data", Json());
    const bool isWorkout = std::string(activity->activityType) == "workout_completed";
    const bool isProgram = std::string(activity->activityType) == "program_started";
    m_store.inTransaction([&] {
        // Only a member of an organisation has a feed to appear in; the member row says which.
        auto add = m_store.database().prepared(R"sql(INSERT OR IGNORE INTO "clientActivities" ("id", "activityType", "title",
            "userId", "workoutId", "programId", "metadata", "organizationId", "createdAt")
            SELECT ?, ?, ?, u."id", ?, ?, json_set(?, '$.username', u."username"), u."organizationId", ?
            FROM "users" u WHERE u."id" = ?)sql");
        const SqlValue date = timeOf(event, "date");
        add->bindAll({"event-" + eventId, activity->activityType, activity->title,
                      isWorkout ? idIn(data, "workoutId") : SqlValue(std::monostate{}),
                      isWorkout || isProgram ? idIn(data, "programId") : SqlValue(std::monostate{}),
                      detailsOf(*activity, data).dump(), date, uid});
        add->run();
    });
}

void BackOfficeRows::addLead(const Json &lead)
{
    m_store.inTransaction([&] {
        auto add = m_store.database().prepared(R"sql(INSERT INTO "coachingLeads" ("id", "organizationId", "email", "message",
            "type", "assessmentId", "assessmentSubmissionId", "data", "createdAt", "updatedAt")
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))sql");
        const auto data = lead.find("data");
        add->bindAll({sqlTextOf(lead, "id"), sqlTextOf(lead, "organizationId"), sqlTextOf(lead, "email"), sqlTextOf(lead, "message"),
                      sqlTextOf(lead, "type"), sqlTextOf(lead, "assessmentId"), sqlTextOf(lead, "assessmentSubmissionId"),
                      data != lead.end() && !data->is_null() ? SqlValue(data->dump()) : SqlValue(std::monostate{}),
                      timeOf(lead, "createdAt"), timeOf(lead, "updatedAt")});
        add->run();
    });
}

void BackOfficeRows::addActivity(const Json &activity)
{
    m_store.inTransaction([&] {
        auto add = m_store.database().prepared(R"sql(INSERT INTO "clientActivities" ("id", "activityType", "title",
            "description", "userId", "workoutId", "routineId", "programId", "metadata", "organizationId", "createdAt",
            "seenAt", "seenBy") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))sql");
        add->bindAll({sqlTextOf(activity, "id"), sqlTextOf(activity, "activityType"), sqlTextOf(activity, "title"),
                      sqlTextOf(activity, "description"), sqlTextOf(activity, "userId"), sqlTextOf(activity, "workoutId"),
                      sqlTextOf(activity, "routineId"), sqlTextOf(activity, "programId"), sqlTextOf(activity, "metadata"),
                      sqlTextOf(activity, "organizationId"), timeOf(activity, "createdAt"), timeOf(activity, "seenAt"),
                      sqlTextOf(activity, "seenBy")});
        add->run();
    });
}

} // namespace movara::backend::dataconnect
