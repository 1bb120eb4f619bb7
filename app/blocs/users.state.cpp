#include "blocs/users.state.h"

#include "api/firestore/users.h"
#include "utils/debug-print.h"
#include "utils/then-for.h"

#include <memory>
#include <stdexcept>

namespace movara {

UsersState::UsersState(QObject *parent) : QObject(parent) {}

UsersState &UsersState::instance()
{
    return Instance::get();
}

void UsersState::reset()
{
    Instance::replace(std::make_unique<UsersState>());
}

std::vector<User> UsersState::users() const
{
    std::vector<User> users;
    users.reserve(m_order.size());
    for (const auto &uid : m_order)
        users.push_back(m_usersById.at(uid));
    return users;
}

std::optional<User> UsersState::getUserById(const std::optional<std::string> &uid) const
{
    if (!uid)
        return std::nullopt;
    const auto it = m_usersById.find(*uid);
    if (it == m_usersById.end())
        return std::nullopt;
    return it->second;
}

void UsersState::cache(const User &user)
{
    if (m_usersById.insert_or_assign(user.uid, user).second)
        m_order.push_back(user.uid);
}

void UsersState::addUser(const User &user)
{
    cache(user);
    emit usersChanged();
}

QFuture<std::optional<User>> UsersState::getUser(const std::optional<std::string> &uid,
                                                 const std::optional<std::string> &email)
{
    if (auto cached = getUserById(uid))
        return QtFuture::makeReadyFuture(cached);
    QFuture<std::optional<User>> load;
    if (uid)
        load = firestore::fetchUser(*uid);
    else if (email)
        load = firestore::fetchUserByEmail(*email);
    else
        load = QtFuture::makeExceptionalFuture<std::optional<User>>(
            std::make_exception_ptr(std::invalid_argument("No id or email provided")));
    return thenFor<std::optional<User>>(this, load, [this](std::optional<User> user) {
               if (user)
                   cache(*user);
               return user;
           })
        .onFailed([](const std::exception &error) {
            debugPrint(std::string("getUser failed: ") + error.what());
            return std::optional<User>();
        });
}

QFuture<User> UsersState::updateUser(const User &user)
{
    return thenFor<User>(this, firestore::updateUser(user), [this, user] {
        addUser(user);
        return user;
    });
}

} // namespace movara
