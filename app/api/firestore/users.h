#pragma once

// The user documents: one account each under "Users/{uid}".

#include "models/user.model.h"
#include "sdk/document-database.h"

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

} // namespace movara::firestore
