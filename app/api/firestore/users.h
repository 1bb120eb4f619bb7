#pragma once

// The user documents: one account each under "Users/{uid}".

#include "models/lead.model.h"
#include "models/user.model.h"
#include "sdk/document-database.h"

#include <QDateTime>
#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// The fields that only the server writes: roles, organisation membership, coach links. A user's own
/// save leaves them out, so that it never reads as an attempt to change them.
Json userWritableJson(const User &user);

/// Merges the user into "Users/{uid}"; failures are logged and passed on. Runs under the test harness too.
QFuture<void> saveUser(const std::string &uid, const User &user);
/// Merges the user into "Users/{user's uid}"; completes at once under the test harness.
QFuture<void> updateUser(const User &user);
/// Removes "questionnaire" from "Users/{uid}" with an explicit field delete: a merge that leaves the key out
/// would keep it. Failures are logged and passed on.
QFuture<void> deleteUserQuestionnaire(const std::string &uid);
/// None for a missing document.
QFuture<std::optional<User>> fetchUser(const std::string &uid);
/// The first user whose "email" is the address, or none.
QFuture<std::optional<User>> fetchUserByEmail(const std::string &email);
/// Every snapshot of "Users/{uid}": none while the document does not exist. A document that cannot be read
/// is logged and skipped; the listener stays open.
std::unique_ptr<ListenerRegistration> listenUser(const std::string &uid,
                                                 std::function<void(const std::optional<User> &)> onChange);

/// The 50 most recently updated users: of the selected organisation in organisation mode (none without
/// one), else all; keys stored in snake case are read in camel case. Failures reach the caller.
QFuture<std::vector<User>> fetchUsers();
/// Every snapshot of the organisation's coaches.
std::unique_ptr<ListenerRegistration> listenCoaches(const std::string &organizationId,
                                                    std::function<void(const std::vector<User> &)> onChange);
/// Marks the user archived, or no longer archived; completes at once under the test harness.
QFuture<void> archiveUser(const std::string &uid);
QFuture<void> unarchiveUser(const std::string &uid);

/// Merges this device's push token into the user's "fcmTokens" under the device id, beside the other
/// devices' tokens; failures are logged and passed on.
QFuture<void> addFcmToken(const std::string &uid, const std::string &deviceId, const std::string &token);
/// Removes only this device's entry of "fcmTokens"; failures are logged and passed on.
QFuture<void> removeFcmToken(const std::string &uid, const std::string &deviceId);
/// Counts set recordings sent for coach review (from 0 when never counted); completes at once under the
/// test harness.
QFuture<void> incrementUsedReviewSubmissions(const std::string &uid, int64_t by = 1);

// The coaching-lead documents: "Leads/{uid}".

/// Records a life-cycle event of the user. A context event only extends the list (creating the lead); any
/// other event also becomes the lead's latest, unseen update, and needs the lead to exist. Never fails
/// towards the caller, so that recording an event never breaks the action that raised it.
QFuture<void> addLeadLifecycleEvent(const std::string &uid, const std::string &type, bool isContext = true,
                                    const std::optional<Json> &properties = std::nullopt);
/// None when missing or on a failure (logged).
QFuture<std::optional<Lead>> fetchLead(const std::string &uid);
/// The leads last updated on the local calendar day of the time, latest first; empty on a failure.
QFuture<std::vector<Lead>> fetchLeadsForDay(const QDateTime &day);
QFuture<void> markLeadAsSeen(const std::string &uid);

} // namespace movara::firestore
