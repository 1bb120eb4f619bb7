#pragma once

#include "support/done-recorder.h"
#include "../../support/community-fakes.h"

#include "blocs/posts.state.h"
#include "components/pages/community-page/community-page.view-model.h"
#include "components/pages/create-post-page/create-post-page.view-model.h"
#include "components/pages/post-page/post-page.view-model.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace movara::test_support {

/// The community feed over 20 posts in memory (every fourth by alice) and a post page of alice's post
/// p100 with 16 comments (c1 by bob); the fakes list in `done` what they were asked.
class CommunityFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(int pageReads READ pageReads NOTIFY doneChanged)
public:
    explicit CommunityFixture(QObject *parent = nullptr) : DoneRecorder(parent)
    {
        for (Post &post : m_posts)
            post.body = "Some **text** of " + post.title.value_or("");
        for (int i = 0; i < 16; ++i) {
            PostComment comment;
            comment.id = "c" + std::to_string(i);
            comment.creatorUid = i == 1 ? "bob" : "alice";
            comment.postedAt = 1'764'990'000'000 - 60'000 * i;
            comment.comment = "Comment " + std::to_string(i);
            m_comments.push_back(comment);
        }
    }

    int pageReads() const { return m_pageReads; }

    /// The first three posts carry a picture, a video and a linked program, as the screenshots show them.
    Q_INVOKABLE void addMedia(const QString &image, const QString &video)
    {
        m_posts[0].imageUrl = image.toStdString();
        m_posts[0].body = "A **picture** post with a [link](https://example.org) that does not open.";
        m_posts[1].videoUrl = video.toStdString();
        m_posts[2].contentId = "prog1";
        m_posts[2].contentType = "program";
        m_posts[2].comments = 4;
        m_program.id = "prog1";
        m_program.name = "Strength Foundations";
        m_program.subtitle = "8 weeks";
        m_program.thumbnailUrl = image.toStdString();
        m_program.thumbnailType = "image";
        m_hasProgram = true;
    }

    Q_INVOKABLE QObject *editor(const QString &localImage)
    {
        CreatePostPageViewModel::Services s;
        s.uid = [] { return std::optional<std::string>("alice"); };
        s.nowMs = [] { return int64_t(1'765'000'000'000); };
        s.pickImage = [localImage] { return QtFuture::makeReadyFuture(std::optional<QString>(localImage)); };
        s.pickVideo = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
        s.uploadAttachment = [](std::shared_ptr<FileAttachment>, std::function<void(double)>) { return QtFuture::makeReadyFuture(); };
        s.uploadFile = [](const QString &, const std::string &name) { return QtFuture::makeReadyFuture(name); };
        s.addPost = [this](const Post &) {
            record("addPost");
            return QtFuture::makeReadyFuture();
        };
        s.withProgress = [](std::function<QFuture<void>(std::function<double(double)>)> task) {
            return task([](double value) { return value; });
        };
        s.showError = [this](const QString &error) { record("error:" + error); };
        s.close = [this](const std::optional<Post> &saved) { record(saved ? "saved" : "left"); };
        s.feed = feed();
        auto *editor = new CreatePostPageViewModel(std::nullopt, std::move(s), this);
        editor->setTitle("Morning mobility");
        editor->setBody("Ten minutes of **hips** and *shoulders* before work.\n\n- cat-cow\n- deep squat hold");
        if (!localImage.isEmpty())
            editor->addImage();
        return editor;
    }

    Q_INVOKABLE QObject *communityPage()
    {
        m_state = std::make_unique<PostsState>(postsServices());
        CommunityPageViewModel::Services s;
        s.posts = m_state.get();
        s.feed = feed();
        s.actions = actions();
        s.uid = [] { return std::optional<std::string>("bob"); };
        s.showNotSignedIn = [this] { record("notSignedIn"); };
        s.openEditor = [this] { record("editor"); };
        s.openPost = [this](const std::string &id) { record(QString::fromStdString("open:" + id)); };
        s.openProgram = [](const std::string &) {};
        return new CommunityPageViewModel(std::move(s), this);
    }

    Q_INVOKABLE QObject *postPage(const QString &uid)
    {
        PostPageViewModel::Services s;
        s.getPost = [this](const std::string &id) {
            const auto found = std::find_if(m_posts.begin(), m_posts.end(), [&](const Post &p) { return p.id == id; });
            Post post = found == m_posts.end() ? Post() : *found;
            post.comments = 16;
            return QtFuture::makeReadyFuture(found == m_posts.end() ? std::nullopt : std::optional<Post>(post));
        };
        s.fetchComments = [this](const std::string &, const std::optional<DocumentSnapshot> &after) {
            auto [items, last] = communityPageAfter(m_comments, after ? std::optional<std::string>(after->id) : std::nullopt);
            return QtFuture::makeReadyFuture(PostPageViewModel::CommentPage{items, last});
        };
        s.deleteComment = [this](const std::string &, const PostComment &comment) {
            record(QString::fromStdString("deleteComment:" + comment.id.value_or("")));
            return QtFuture::makeReadyFuture();
        };
        s.updateComment = [this](const std::string &, const PostComment &comment) {
            record(QString::fromStdString("updateComment:" + comment.id.value_or("") + ":" + comment.comment.value_or("")));
            return QtFuture::makeReadyFuture();
        };
        s.deletePost = [this](const Post &) {
            record("deletePost");
            return QtFuture::makeReadyFuture();
        };
        const std::optional<std::string> viewer = uid.isEmpty() ? std::nullopt : std::optional<std::string>(uid.toStdString());
        s.uid = [viewer] { return viewer; };
        s.user = [viewer]() -> std::optional<User> {
            if (!viewer)
                return std::nullopt;
            User user;
            user.uid = *viewer;
            return user;
        };
        s.nowMs = [] { return int64_t(10'000'000); };
        s.confirm = [this](const QString &title, const QString &) {
            record("confirm:" + title);
            return QtFuture::makeReadyFuture(true);
        };
        s.whileBusy = [](QFuture<void> work) { return work; };
        s.showError = [this](const QString &error) { record("error:" + error); };
        s.showNotSignedIn = [this] { record("notSignedIn"); };
        s.openEditor = [](const Post &) { return QtFuture::makeReadyFuture(std::optional<Post>()); };
        s.openProgram = [](const std::string &) {};
        s.closePage = [this] { record("closePage"); };
        s.feed = feed();
        s.commenters = CommentListModel::Services{.getUser = feed().getUser, .uid = s.uid};
        s.actions = actions();
        return new PostPageViewModel("p100", std::move(s), this);
    }

private:
    PostFeedModel::Services feed()
    {
        return PostFeedModel::Services{
            .getUser = communityAuthor,
            .getProgram = [this](const std::string &) {
                return QtFuture::makeReadyFuture(m_hasProgram ? std::optional<Program>(m_program) : std::nullopt);
            },
        };
    }

    PostActions::Services actions()
    {
        PostActions::Services s;
        s.uid = [] { return std::optional<std::string>("bob"); };
        s.email = [] { return std::optional<std::string>(); };
        s.blockUser = [this](const std::string &uid) {
            m_blocked.push_back(uid);
            record(QString::fromStdString("block:" + uid));
            return QtFuture::makeReadyFuture();
        };
        s.updatePostState = [this] {
            if (m_state)
                m_state->updatePostState();
        };
        s.closePage = [] {};
        s.showNotSignedIn = [this] { record("notSignedIn"); };
        s.showMessage = [this](const QString &title, const QString &) { record("message:" + title); };
        s.chooseReasons = [] { return QtFuture::makeReadyFuture(std::vector<std::string>{"Spam"}); };
        s.storeReport = [this](const Json &) {
            record("report");
            return QtFuture::makeReadyFuture();
        };
        s.showError = [this](const QString &error) { record("error:" + error); };
        s.nowMs = [] { return int64_t(1); };
        return s;
    }

    PostsState::Page pageFrom(const std::optional<std::string> &afterId)
    {
        ++m_pageReads;
        emit doneChanged();
        auto [items, last] = communityPageAfter(m_posts, afterId);
        return PostsState::Page{items, last};
    }

    PostsState::Services postsServices()
    {
        PostsState::Services s;
        s.fetchFirstPage = [this](int64_t) {
            record("firstPage");
            return QtFuture::makeReadyFuture(pageFrom(std::nullopt));
        };
        s.fetchPagesAfter = [this](const DocumentSnapshot &after, int) {
            return QtFuture::makeReadyFuture(std::vector<PostsState::Page>{pageFrom(after.id)});
        };
        s.pushPost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        s.deletePost = [](const Post &) { return QtFuture::makeReadyFuture(); };
        s.fetchPost = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Post>()); };
        s.blockedUserIds = [this] { return m_blocked; };
        s.nowMs = [] { return int64_t(20'000'000); };
        return s;
    }

    std::vector<Post> m_posts = communityFeedPosts(20);
    std::vector<PostComment> m_comments;
    Program m_program;
    bool m_hasProgram = false;
    std::vector<std::string> m_blocked;
    std::unique_ptr<PostsState> m_state;
    int m_pageReads = 0;
};

} // namespace movara::test_support
