#pragma once

#include "components/shared/social/post/post-actions.h"
#include "components/shared/social/post/post-feed.list-model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class PostsState;

/// The community feed: the available posts newest first, the next page once the user scrolls near the end,
/// the first page again on a pull, and the way to a new post and to each post's page.
class CommunityPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the community page.")
    Q_PROPERTY(movara::PostFeedModel *feed READ feed CONSTANT)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY changed)
    Q_PROPERTY(bool hasPosts READ hasPosts NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    /// How close to the end of the feed (in pixels) a scroll asks for the next page.
    static constexpr double kLoadMoreExtent = 100;

    struct Services {
        PostsState *posts = nullptr;
        PostFeedModel::Services feed;
        PostActions::Services actions;
        std::function<std::optional<std::string>()> uid;
        std::function<void()> showNotSignedIn;
        /// The post editor for a new post; its result reaches the feed through the posts.
        std::function<void()> openEditor;
        std::function<void(const std::string &postId)> openPost;
        std::function<void(const std::string &programId)> openProgram;
    };

    explicit CommunityPageViewModel(Services services, QObject *parent = nullptr);

    PostFeedModel *feed() { return &m_feed; }
    bool loadingMore() const { return m_loadingMore; }
    bool refreshing() const { return m_refreshing; }
    bool atEnd() const { return m_atEnd; }
    bool hasPosts() const { return m_feed.rowCount() > 0; }
    QString title() const;

    /// The feed was scrolled: remaining is the distance left to the end of its content.
    Q_INVOKABLE void scrolled(double remaining);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void createPost();
    Q_INVOKABLE void openPost(int row);
    Q_INVOKABLE void openContent(int row);
    Q_INVOKABLE void blockAuthor(int row);
    Q_INVOKABLE void reportPost(int row);
    Q_INVOKABLE void openComments(int row);

signals:
    void changed();

private:
    Services m_services;
    PostFeedModel m_feed;
    PostActions m_actions;
    bool m_loadingMore = false;
    bool m_refreshing = false;
    bool m_atEnd = false;
    /// The posts' publication that the feed shows; none while it shows the placeholders.
    std::optional<uint64_t> m_shownRevision;
};

} // namespace movara
