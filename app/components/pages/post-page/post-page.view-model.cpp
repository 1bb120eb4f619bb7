#include "components/pages/post-page/post-page.view-model.h"

#include "components/shared/social/comment-view.h"
#include "components/shared/social/community-texts.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

PostPageViewModel::PostPageViewModel(std::string postId, Services services, QObject *parent)
    : QObject(parent), m_postId(std::move(postId)), m_services(std::move(services)), m_postModel(m_services.feed),
      m_comments(m_services.commenters), m_actions(m_services.actions)
{
    whenDone(
        this, m_services.getPost(m_postId),
        [this](const std::optional<Post> &post) {
            m_loading = false;
            if (post) {
                setPost(*post);
                makeCommentBeingWritten();
                loadComments(true);
            }
            emit changed();
        },
        [this](const std::exception &error) {
            // A lookup that failed reads as a missing post, so the page leaves its loading state.
            log().warning(std::string("Loading the post failed: ") + error.what());
            m_loading = false;
            emit changed();
        });
}

QString PostPageViewModel::title() const
{
    return m_post ? QString::fromStdString(m_post->title.value_or("")) : CommunityTexts::loadingPost();
}

bool PostPageViewModel::isOwner() const
{
    const std::optional<std::string> uid = m_services.uid();
    return m_post && uid && m_post->creatorUid == uid;
}

QString PostPageViewModel::commentsHeading() const
{
    return CommunityTexts::commentsOpen() + QString::number(m_post ? m_post->comments.value_or(0) : 0) + QStringLiteral(")");
}

QString PostPageViewModel::commentText() const
{
    const std::optional<PostComment> &shown = m_editing ? m_editing : m_writing;
    return QString::fromStdString(shown ? shown->comment.value_or("") : std::string());
}

void PostPageViewModel::setCommentText(const QString &text)
{
    if (m_editing) {
        if (commentText() == text)
            return;
        m_editing->comment = text.toStdString();
        emit commentTextChanged();
        return;
    }
    // The comment being written is made once the user's document is there, perhaps only now.
    makeCommentBeingWritten();
    if (!m_writing || commentText() == text)
        return;
    m_writing->comment = text.toStdString();
    emit commentTextChanged();
}

void PostPageViewModel::setPost(const Post &post)
{
    m_post = post;
    m_postModel.setPosts({post});
}

void PostPageViewModel::makeCommentBeingWritten()
{
    if (m_writing || !m_post)
        return;
    const std::optional<User> user = m_services.user();
    if (!user)
        return;
    m_writing = PostComment::create(*user);
    m_writing->postedAt = m_services.nowMs();
    emit commentTextChanged();
}

void PostPageViewModel::loadComments(bool fromStart)
{
    const int load = ++m_commentLoad;
    const std::optional<DocumentSnapshot> after = fromStart ? std::nullopt : m_lastComment;
    whenDone(
        this, m_services.fetchComments(m_postId, after),
        [this, load, fromStart](const CommentPage &page) {
            if (load != m_commentLoad)
                return;
            if (fromStart) {
                m_comments.setComments(page.items);
                m_lastComment = page.lastDocument;
            } else {
                m_comments.append(page.items);
                if (page.lastDocument)
                    m_lastComment = page.lastDocument;
            }
            m_atEnd = page.items.empty();
            m_commentsLoaded = true;
            m_commentsFailed = false;
            m_loadingMore = false;
            emit changed();
        },
        [this, load](const std::exception &error) {
            if (load != m_commentLoad)
                return;
            log().warning(std::string("Loading the comments failed: ") + error.what());
            // The spinner ends and paging may go on: "Retry" asks again.
            m_commentsFailed = true;
            m_commentsLoaded = true;
            m_loadingMore = false;
            emit changed();
        });
}

void PostPageViewModel::scrolled(double remaining)
{
    if (!m_post || remaining >= kLoadMoreExtent || m_loadingMore || m_atEnd || m_commentsFailed)
        return;
    m_loadingMore = true;
    emit changed();
    loadComments(m_comments.rowCount() == 0 && !m_lastComment);
}

void PostPageViewModel::refresh()
{
    if (!m_post)
        return;
    m_atEnd = false;
    m_commentsFailed = false;
    m_loadingMore = false;
    emit changed();
    loadComments(true);
}

void PostPageViewModel::chooseMenu(const QString &value)
{
    if (!isOwner())
        return;
    if (value == QStringLiteral("edit")) {
        whenDone(
            this, m_services.openEditor(*m_post),
            [this](const std::optional<Post> &saved) {
                if (!saved)
                    return;
                setPost(*saved);
                emit changed();
            },
            [](const std::exception &) {});
        return;
    }
    if (value != QStringLiteral("delete"))
        return;
    whenDone(
        this, m_services.confirm(CommunityTexts::deletePost(), CommunityTexts::deleteDescription()),
        [this](bool confirmed) {
            if (!confirmed || !m_post)
                return;
            whenDone(
                this, m_services.whileBusy(m_services.deletePost(*m_post)), [this] { m_services.closePage(); },
                [this](const std::exception &error) { m_services.showError(QString::fromUtf8(error.what())); });
        },
        [](const std::exception &) {});
}

void PostPageViewModel::deleteComment(int row)
{
    const PostComment *comment = m_comments.commentAt(row);
    const std::optional<std::string> uid = m_services.uid();
    if (!comment || !uid || comment->creatorUid != uid)
        return;
    const PostComment chosen = *comment;
    whenDone(
        this, m_services.confirm(CommunityTexts::deletePost(), CommunityTexts::deleteDescription()),
        [this, chosen](bool confirmed) {
            if (!confirmed)
                return;
            whenDone(
                this, m_services.whileBusy(m_services.deleteComment(m_postId, chosen)),
                [this, id = chosen.id] {
                    // The heading keeps the post's stored count, which the deletion does not change.
                    const auto &list = m_comments.comments();
                    for (size_t i = 0; i < list.size(); ++i)
                        if (list[i].id == id)
                            return m_comments.removeAt(int(i));
                },
                [this](const std::exception &error) { m_services.showError(QString::fromUtf8(error.what())); });
        },
        [](const std::exception &) {});
}

void PostPageViewModel::openCommentSheet()
{
    if (!m_services.uid())
        return m_services.showNotSignedIn();
    makeCommentBeingWritten();
    m_commentSheetOpen = true;
    emit changed();
}

void PostPageViewModel::replyToComment(int row)
{
    const QString author = m_comments.data(m_comments.index(row), CommentListModel::CommentRole).value<CommentView>().authorName;
    openCommentSheet();
    if (!m_commentSheetOpen || author.isEmpty() || !commentText().isEmpty())
        return;
    setCommentText(QLatin1Char('@') + author + QLatin1Char(' '));
}

void PostPageViewModel::editComment(int row)
{
    const PostComment *comment = m_comments.commentAt(row);
    const std::optional<std::string> uid = m_services.uid();
    if (!uid)
        return m_services.showNotSignedIn();
    if (!comment || !comment->id || comment->creatorUid != uid || m_sendingComment)
        return;
    m_editing = *comment;
    m_commentSheetOpen = true;
    emit changed();
    emit commentTextChanged();
}

void PostPageViewModel::closeCommentSheet()
{
    const bool wasEditing = m_editing.has_value();
    m_editing.reset();
    m_commentSheetOpen = false;
    emit changed();
    if (wasEditing)
        emit commentTextChanged();
}

void PostPageViewModel::sendEdit(const QString &text)
{
    const PostComment *stored = nullptr;
    for (const PostComment &listed : m_comments.comments())
        if (listed.id == m_editing->id)
            stored = &listed;
    PostComment edited = *m_editing;
    const std::string before = stored ? stored->comment.value_or("") : std::string();
    if (!stored || before == text.toStdString())
        return closeCommentSheet();
    edited.comment = text.toStdString();
    edited.beforeEdit = before;
    edited.editedAt = m_services.nowMs();
    m_sendingComment = true;
    emit changed();
    whenDone(
        this, m_services.updateComment(m_postId, edited),
        [this, edited] {
            m_sendingComment = false;
            m_comments.replace(edited);
            closeCommentSheet();
        },
        [this](const std::exception &error) {
            log().warning(std::string("Editing a comment failed: ") + error.what());
            m_sendingComment = false;
            emit changed();
            m_services.showError(QString::fromUtf8(error.what()));
        });
}

void PostPageViewModel::sendComment()
{
    if (!m_services.uid())
        return m_services.showNotSignedIn();
    if (m_editing) {
        const QString edited = commentText().trimmed();
        if (!edited.isEmpty() && !m_sendingComment && m_services.updateComment)
            sendEdit(edited);
        return;
    }
    makeCommentBeingWritten();
    const QString text = commentText().trimmed();
    if (!m_writing || text.isEmpty() || m_sendingComment || !m_services.addComment)
        return;
    PostComment comment = *m_writing;
    comment.comment = text.toStdString();
    comment.postedAt = m_services.nowMs();
    m_sendingComment = true;
    emit changed();
    whenDone(
        this, m_services.addComment(m_postId, comment),
        [this](const PostComment &) {
            m_sendingComment = false;
            m_writing.reset();
            m_commentSheetOpen = false;
            // The stored count is the author's to write; the page counts the comment it sent.
            if (m_post) {
                Post counted = *m_post;
                counted.comments = counted.comments.value_or(0) + 1;
                setPost(counted);
            }
            makeCommentBeingWritten();
            loadComments(true);
            emit changed();
            emit commentTextChanged();
        },
        [this](const std::exception &error) {
            log().warning(std::string("Sending a comment failed: ") + error.what());
            m_sendingComment = false;
            emit changed();
            m_services.showError(QString::fromUtf8(error.what()));
        });
}

void PostPageViewModel::blockAuthor()
{
    if (m_post)
        whenDone(this, m_actions.block(*m_post, m_postModel.authorOf(*m_post)), [] {},
                 [](const std::exception &error) { log().severe(std::string("Blocking the user failed: ") + error.what()); });
}

void PostPageViewModel::reportPost()
{
    if (m_post)
        whenDone(this, m_actions.report(*m_post), [](bool) {}, [](const std::exception &) {});
}

void PostPageViewModel::openContent()
{
    if (m_post && m_post->contentType == "program" && m_post->contentId)
        m_services.openProgram(*m_post->contentId);
}

} // namespace movara
