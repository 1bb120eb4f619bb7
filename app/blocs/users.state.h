#pragma once

#include "models/user.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Other people's user documents as the coaching screens see them, cached by uid in the order they came.
/// Replaced by a fresh instance whenever the signed-in account changes.
class UsersState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The users are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<UsersState>;

    explicit UsersState(QObject *parent = nullptr);

    static UsersState &instance();
    static void reset();

    /// The cached users, in cache order.
    std::vector<User> users() const;
    /// The cached user, or none (also for a none uid); never asks the back end.
    std::optional<User> getUserById(const std::optional<std::string> &uid) const;
    /// Caches the user under its uid and announces the change.
    void addUser(const User &user);
    /// The cached user, else the one loaded by uid or, without one, by e-mail; cached under its own uid.
    /// Never fails: a missing user or any failure gives none.
    QFuture<std::optional<User>> getUser(const std::optional<std::string> &uid,
                                         const std::optional<std::string> &email = std::nullopt);
    /// Writes the user's changes, caches and announces it; failures are passed on.
    QFuture<User> updateUser(const User &user);

signals:
    void usersChanged();

private:
    void cache(const User &user);

    std::map<std::string, User> m_usersById;
    std::vector<std::string> m_order;
};

} // namespace movara
