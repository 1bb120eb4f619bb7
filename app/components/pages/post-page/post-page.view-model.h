#pragma once

#include "api/firestore/social.h"
#include "components/shared/social/comment-list.list-model.h"
#include "components/shared/social/post/post-actions.h"
#include "components/shared/social/post/post-feed.list-model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

/// One community post with its comments: the post, the comment count, the comments page by page, the
/// comment sheet, and for the post's author editing and deleting it.
class PostPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the post page.")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY changed)
    Q_PROPERTY(movara::PostFeedModel *post READ post CONSTANT)
    Q_PROPERTY(QString commentsHeading READ commentsHeading NOTIFY changed)
    Q_PROPERTY(bool commentsLoaded READ commentsLoaded NOTIFY changed)
    Q_PROPERTY(movara::CommentListModel *comments READ comments CONSTANT)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY changed)
    Q_PROPERTY(bool commentsFailed READ commentsFailed NOTIFY changed)
    Q_PROPERTY(bool commentSheetOpen READ commentSheetOpen NOTIFY changed)
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY commentTextChanged)
    Q_PROPERTY(bool sendingComment READ sendingComment NOTIFY changed)
    Q_PROPERTY(bool editingComment READ editingComment NOTIFY changed)
public:
    static constexpr double kLoadMoreExtent = 100;
    using CommentPage = firestore::SocialPage<PostComment>;

    struct Services {
        /// The cached post, else the stored one; fails when the lookup fails.
        std::function<QFuture<std::optional<Post>>(const std::string &id)> getPost;
        /// The first page (no cursor) or the one right after the last loaded comment.
        std::function<QFuture<CommentPage>(const std::string &postId, const std::optional<DocumentSnapshot> &after)> fetchComments;
        std::function<QFuture<void>(const std::string &postId, const PostComment &comment)> deleteComment;
        /// Stores the comment; answers it as stored.
        std::function<QFuture<PostComment>(const std::string &postId, const PostComment &comment)> addComment;
        /// Writes an edited comment over the stored one.
        std::function<QFuture<void>(const std::string &postId, const PostComment &comment)> updateComment;
        std::function<QFuture<void>(const Post &post)> deletePost;
        std::function<std::optional<std::string>()> uid;
        /// The signed-in user's document, for the comment being written; none while not loaded.
        std::function<std::optional<User>()> user;
        std::function<int64_t()> nowMs;
        /// "Cancel" / "Confirm" with the given title and description; true when confirmed.
        std::function<QFuture<bool>(const QString &title, const QString &description)> confirm;
        std::function<QFuture<void>(QFuture<void> work)> whileBusy;
        std::function<void(const QString &error)> showError;
        std::function<void()> showNotSignedIn;
        /// The post editor; the saved post when it returns one.
        std::function<QFuture<std::optional<Post>>(const Post &post)> openEditor;
        std::function<void(const std::string &programId)> openProgram;
        std::function<void()> closePage;
        PostFeedModel::Services feed;
        CommentListModel::Services commenters;
        PostActions::Services actions;
    };

    PostPageViewModel(std::string postId, Services services, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    bool found() const { return m_post.has_value(); }
    QString title() const;
    bool isOwner() const;
    PostFeedModel *post() { return &m_postModel; }
    QString commentsHeading() const;
    bool commentsLoaded() const { return m_commentsLoaded; }
    CommentListModel *comments() { return &m_comments; }
    bool loadingMore() const { return m_loadingMore; }
    bool atEnd() const { return m_atEnd; }
    bool commentsFailed() const { return m_commentsFailed; }
    bool commentSheetOpen() const { return m_commentSheetOpen; }
    bool sendingComment() const { return m_sendingComment; }
    bool editingComment() const { return m_editing.has_value(); }
    QString commentText() const;
    void setCommentText(const QString &text);
    const std::optional<PostComment> &commentBeingWritten() const { return m_writing; }

    Q_INVOKABLE void scrolled(double remaining);
    Q_INVOKABLE void refresh();
    /// The owner menu: "edit" or "delete".
    Q_INVOKABLE void chooseMenu(const QString &value);
    Q_INVOKABLE void deleteComment(int row);
    Q_INVOKABLE void openCommentSheet();
    /// Opens the comment sheet with a new comment addressed to the commenter of the row ("@name "); a comment
    /// already being written is kept as it is.
    Q_INVOKABLE void replyToComment(int row);
    /// Opens the comment sheet on the text of the signed-in user's own comment of the row, to change it; the
    /// comment being written waits until the edit is sent or the sheet is closed.
    Q_INVOKABLE void editComment(int row);
    /// Closes the sheet; an edit not sent is dropped, a new comment's text is kept.
    Q_INVOKABLE void closeCommentSheet();
    /// Stores the typed comment (blank text sends nothing), then closes the sheet and shows the comments
    /// from the newest; a failed write keeps the text and the sheet and says why. While editing, it writes the
    /// changed text over the edited comment instead (keeping the text before the edit) and shows it in place.
    Q_INVOKABLE void sendComment();
    Q_INVOKABLE void blockAuthor();
    Q_INVOKABLE void reportPost();
    Q_INVOKABLE void openContent();

signals:
    void changed();
    void commentTextChanged();

private:
    void setPost(const Post &post);
    void loadComments(bool fromStart);
    void makeCommentBeingWritten();
    void sendEdit(const QString &text);

    std::string m_postId;
    Services m_services;
    bool m_sendingComment = false;
    PostFeedModel m_postModel;
    CommentListModel m_comments;
    PostActions m_actions;
    std::optional<Post> m_post;
    std::optional<PostComment> m_writing;
    /// The own comment being edited in the sheet, its text as typed so far.
    std::optional<PostComment> m_editing;
    std::optional<DocumentSnapshot> m_lastComment;
    bool m_loading = true;
    bool m_commentsLoaded = false;
    bool m_loadingMore = false;
    bool m_atEnd = false;
    bool m_commentsFailed = false;
    bool m_commentSheetOpen = false;
    /// Counts comment loads, so that a page that was overtaken by a refresh is dropped.
    int m_commentLoad = 0;
};

} // namespace movara
