#include "components/shared/social/post/post-actions.h"

#include "components/shared/social/community-texts.singleton.h"
#include "models/post.model.h"
#include "models/user.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

namespace {

Json optionalText(const std::optional<std::string> &value)
{
    return value ? Json(*value) : Json();
}

} // namespace

QFuture<void> PostActions::block(const Post &post, const std::optional<User> &author) const
{
    if (!m_services.uid()) {
        m_services.showNotSignedIn();
        return QtFuture::makeReadyFuture();
    }
    if (!post.creatorUid)
        return QtFuture::makeReadyFuture();
    const QString name = QString::fromStdString(author ? author->username.value_or("") : std::string());
    return m_services.blockUser(*post.creatorUid).then(continuationAnchor(), [s = m_services, name] {
        s.updatePostState();
        s.closePage();
        s.showMessage(CommunityTexts::blockedTitle(name), CommunityTexts::blockedContent());
    });
}

QFuture<bool> PostActions::report(const Post &post) const
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const auto finish = [promise](bool stored) {
        promise->addResult(stored);
        promise->finish();
    };
    whenDone(
        continuationAnchor(), m_services.chooseReasons(),
        [s = m_services, post, finish](const std::vector<std::string> &reasons) {
            // Nothing ticked is no report: nobody is told that a moderator will look.
            if (reasons.empty())
                return finish(false);
            const Json ticket = reportTicket(post, reasons, s.uid(), s.email(), s.nowMs());
            whenDone(
                continuationAnchor(), s.storeReport(ticket),
                [s, finish] {
                    s.showMessage(CommunityTexts::reportedTitle(), CommunityTexts::reportedContent());
                    finish(true);
                },
                [s, finish](const std::exception &error) {
                    log().warning(std::string("Storing the post report failed: ") + error.what());
                    s.showError(QString::fromUtf8(error.what()));
                    finish(false);
                });
        },
        [finish](const std::exception &) { finish(false); });
    return promise->future();
}

Json PostActions::reportTicket(const Post &post, const std::vector<std::string> &reasons,
                               const std::optional<std::string> &uid, const std::optional<std::string> &email, int64_t nowMs)
{
    return Json{{"subject", "post-report"},
                {"postId", optionalText(post.id)},
                {"postCreatorUid", optionalText(post.creatorUid)},
                {"reasons", reasons},
                {"uid", optionalText(uid)},
                {"email", optionalText(email)},
                {"date", nowMs},
                {"os", "macos"}};
}

} // namespace movara
