#pragma once

#include "models/json.h"

#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

struct Post;
struct User;

/// The two actions of a post's menu: blocking its author and reporting it to the moderators.
class PostActions {
public:
    struct Services {
        std::function<std::optional<std::string>()> uid;
        std::function<std::optional<std::string>()> email;
        /// Adds the author to the signed-in user's block list and saves the user.
        std::function<QFuture<void>(const std::string &uid)> blockUser;
        /// Publishes the available posts again, without the blocked author's.
        std::function<void()> updatePostState;
        /// One step back from the page that shows the post.
        std::function<void()> closePage;
        std::function<void()> showNotSignedIn;
        /// A message with one "Okay" button.
        std::function<void(const QString &title, const QString &content)> showMessage;
        /// Asks which reasons apply; settles once the dialog has closed, by "Okay" or by dismissing it.
        std::function<QFuture<std::vector<std::string>>()> chooseReasons;
        std::function<QFuture<void>(const Json &ticket)> storeReport;
        std::function<void(const QString &error)> showError;
        std::function<int64_t()> nowMs;
    };

    explicit PostActions(Services services) : m_services(std::move(services)) {}

    /// Blocks the post's author (the author's record names them in the dialog; none while not loaded).
    /// A failed save stops there: the page stays and no dialog opens; the future fails.
    QFuture<void> block(const Post &post, const std::optional<User> &author) const;
    /// Asks for reasons and stores them as a report; true once stored and confirmed. No reason chosen
    /// sends nothing; a failed store shows the error instead of the confirmation.
    QFuture<bool> report(const Post &post) const;

    /// The report's record in the support tickets: who reported which post of whom, for which reasons.
    static Json reportTicket(const Post &post, const std::vector<std::string> &reasons,
                             const std::optional<std::string> &uid, const std::optional<std::string> &email, int64_t nowMs);

private:
    Services m_services;
};

} // namespace movara
