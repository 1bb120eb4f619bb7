#include "api/firestore/users.h"

#include "api/firestore/_base.h"
#include "models/services/model-services.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/utils.h"

#include <array>

namespace movara::firestore {

namespace {

// The roles and links only the back end grants: the developer flag opens the developer readouts and tools.
constexpr std::array kServerOwnedUserFields{"isAdmin", "isCoach", "isDevUser", "organizationId", "coachUid",
                                            "clientIds", "affiliatePartnerId"};

User readUser(const Json &data, const std::string &id)
{
    User user = User::fromJson(data);
    user.uid = id;
    return user;
}

DocumentReference userDocument(const std::string &uid)
{
    return database().collection("Users").doc(pathSegment(uid));
}

DocumentReference leadDocument(const std::string &uid)
{
    return database().collection("Leads").doc(pathSegment(uid));
}

Lead readLead(const Json &data, const std::string &id)
{
    Lead lead = Lead::fromJson(data);
    lead.id = id;
    return lead;
}

} // namespace

Json userWritableJson(const User &user)
{
    Json json = user.toJson();
    for (const char *field : kServerOwnedUserFields)
        json.erase(field);
    return json;
}

QFuture<void> saveUser(const std::string &uid, const User &user)
{
    const Json data = userWritableJson(user);
    return guardedWrite(
        [uid, data] {
            return userDocument(uid).set(data, true).then([uid] { debugPrint("User " + uid + " saved"); });
        },
        OnFailure::logAndRethrow, "error saving user " + uid, false);
}

QFuture<void> updateUser(const User &user)
{
    const Json data = userWritableJson(user);
    const std::string uid = user.uid;
    return guardedWrite([uid, data] { return userDocument(uid).set(data, true); }, OnFailure::logAndRethrow,
                        "error updating user " + uid);
}

QFuture<std::optional<User>> fetchUser(const std::string &uid)
{
    return failedOnThrow([&] {
        return readDocument<User>(userDocument(uid), readUser, OnFailure::logAndRethrow, "error fetching user " + uid);
    });
}

QFuture<std::optional<User>> fetchUserByEmail(const std::string &email)
{
    const Query query = database().collection("Users").where("email", "==", email).limit(1);
    return readQuery<User>(query, readUser, OnFailure::logAndRethrow, "error fetching user by email " + email)
        .then([](const std::vector<User> &users) -> std::optional<User> {
            if (users.empty())
                return std::nullopt;
            return users.front();
        });
}

std::unique_ptr<ListenerRegistration> listenUser(const std::string &uid,
                                                 std::function<void(const std::optional<User> &)> onChange)
{
    if (isTestHarness())
        return silentListener();
    const std::string message = "error listening user " + uid;
    return userDocument(uid).snapshots(
        [onChange, message](const DocumentSnapshot &snapshot) {
            if (!snapshot.exists) {
                onChange(std::nullopt);
                return;
            }
            std::optional<User> user;
            try {
                user = readUser(snapshot.data, snapshot.id);
            } catch (const std::exception &error) {
                logFailure(message, error);
                return;
            }
            onChange(user);
        },
        [message](const std::exception &error) { logFailure(message, error); });
}

QFuture<std::vector<User>> fetchUsers()
{
    std::optional<Query> query = organizationScoped(database().collection("Users"));
    if (query)
        query = query->orderBy("updateDate", true).limit(50);
    return readQuery<User>(
        query, [](const Json &data, const std::string &id) { return readUser(convertSnakeCaseToCamelCase(data), id); },
        OnFailure::propagates, "error fetching users");
}

std::unique_ptr<ListenerRegistration> listenCoaches(const std::string &organizationId,
                                                    std::function<void(const std::vector<User> &)> onChange)
{
    const Query coaches =
        database().collection("Users").where("organizationId", "==", organizationId).where("isCoach", "==", true);
    return listenQuery<User>(coaches, readUser, std::move(onChange), "error listening coaches", false);
}

namespace {

QFuture<void> setArchived(const std::string &uid, bool archived, const std::string &message)
{
    return guardedWrite([uid, archived] { return userDocument(uid).update(Json{{"isArchived", archived}}); },
                        OnFailure::logAndRethrow, message + " " + uid);
}

} // namespace

QFuture<void> archiveUser(const std::string &uid)
{
    return setArchived(uid, true, "error archiving user");
}

QFuture<void> unarchiveUser(const std::string &uid)
{
    return setArchived(uid, false, "error unarchiving user");
}

QFuture<void> addFcmToken(const std::string &uid, const std::string &deviceId, const std::string &token)
{
    return guardedWrite([uid, deviceId, token] { return userDocument(uid).set(Json{{"fcmTokens", {{deviceId, token}}}}, true); },
                        OnFailure::logAndRethrow, "error adding push token of user " + uid);
}

QFuture<void> deleteUserQuestionnaire(const std::string &uid)
{
    return guardedWrite([uid] { return userDocument(uid).update(Json{{"questionnaire", FieldValue::deleteField()}}); },
                        OnFailure::logAndRethrow, "error deleting the questionnaire of user " + uid);
}

QFuture<void> removeFcmToken(const std::string &uid, const std::string &deviceId)
{
    return guardedWrite(
        [uid, deviceId] { return userDocument(uid).update(Json{{"fcmTokens." + pathSegment(deviceId), FieldValue::deleteField()}}); },
        OnFailure::logAndRethrow, "error removing push token of user " + uid);
}

QFuture<void> incrementUsedReviewSubmissions(const std::string &uid, int64_t by)
{
    return guardedWrite(
        [uid, by] { return userDocument(uid).set(Json{{"usedReviewSubmissions", FieldValue::increment(by)}}, true); },
        OnFailure::propagates, "");
}

QFuture<void> addLeadLifecycleEvent(const std::string &uid, const std::string &type, bool isContext,
                                    const std::optional<Json> &properties)
{
    Json event = {{"type", type}, {"date", services::nowMs()}};
    if (properties)
        event["properties"] = *properties;
    return guardedWrite(
        [uid, event, isContext] {
            const Json added = FieldValue::arrayUnion(Json::array({event}));
            if (isContext)
                return leadDocument(uid).set(Json{{"lifecycleEvents", added}}, true);
            return leadDocument(uid).update(Json{{"lifecycleEvents", added},
                                                 {"latestUpdateDate", event["date"]},
                                                 {"latestUpdateEvent", event["type"]},
                                                 {"latestUpdateSeen", false}});
        },
        OnFailure::logAndGoOn, "Error adding lifecycle event", false);
}

QFuture<std::optional<Lead>> fetchLead(const std::string &uid)
{
    QFuture<std::optional<Lead>> read = failedOnThrow([&] {
        return leadDocument(uid).get().then([](const DocumentSnapshot &snapshot) -> std::optional<Lead> {
            if (!snapshot.exists || !snapshot.data.is_object())
                return std::nullopt;
            return readLead(snapshot.data, snapshot.id);
        });
    });
    return detail::handleFailure<std::optional<Lead>>(read, OnFailure::logAndReturnEmpty, "Error fetching lead", std::nullopt);
}

QFuture<std::vector<Lead>> fetchLeadsForDay(const QDateTime &day)
{
    const QDateTime local = day.toLocalTime();
    const int64_t start = QDateTime(local.date(), QTime(0, 0)).toMSecsSinceEpoch();
    const int64_t end = QDateTime(local.date(), QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
    const Query query = database()
                            .collection("Leads")
                            .where("latestUpdateDate", ">=", start)
                            .where("latestUpdateDate", "<=", end)
                            .orderBy("latestUpdateDate", true);
    return readQuery<Lead>(query, readLead, OnFailure::logAndReturnEmpty, "Error fetching leads for day");
}

QFuture<void> markLeadAsSeen(const std::string &uid)
{
    return failedOnThrow([&] { return leadDocument(uid).update(Json{{"latestUpdateSeen", true}}); });
}

} // namespace movara::firestore
