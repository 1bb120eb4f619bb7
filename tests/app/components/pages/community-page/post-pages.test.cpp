#include "components/pages/create-post-page/create-post-page.view-model.h"
#include "components/pages/post-page/post-page.view-model.h"
#include "components/shared/social/comment-view.h"
#include "components/shared/social/post/post-view.h"
#include "models/file-attachment.model.h"
#include "support/community-fakes.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace movara;
using namespace movara::test_support;

namespace {

template <typename T> QFuture<T> failedPostCall(const char *message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::runtime_error(message)));
}

Post storedPost(const std::string &id, const std::string &author)
{
    Post post = Post::empty(author);
    post.id = id;
    post.postedAt = 1000;
    post.title = "Hello";
    post.comments = 16;
    post.likes = 3;
    return post;
}

/// A post page over a post p1 by alice with 16 comments (the newest first; c15 is bob's).
class PostPageFixture : public ::testing::Test {
protected:
    std::optional<std::string> uid = "alice";
    std::vector<PostComment> stored;
    std::vector<std::string> calls;
    bool commentsFail = false;
    bool deleteFails = false;
    bool addFails = false;
    bool updateFails = false;
    std::vector<PostComment> updated;
    bool lookupFails = false;
    int commentReads = 0;

    void SetUp() override
    {
        for (int i = 0; i < 16; ++i) {
            PostComment comment;
            comment.id = "c" + std::to_string(i);
            comment.creatorUid = i == 15 ? "bob" : "alice";
            comment.postedAt = 900 - i;
            comment.comment = "comment " + std::to_string(i);
            stored.push_back(comment);
        }
    }

    PostPageViewModel::Services services()
    {
        PostPageViewModel::Services s;
        s.getPost = [this](const std::string &id) {
            if (lookupFails)
                return failedPostCall<std::optional<Post>>("unavailable");
            return QtFuture::makeReadyFuture(id == "p1" ? std::optional<Post>(storedPost("p1", "alice")) : std::nullopt);
        };
        s.fetchComments = [this](const std::string &, const std::optional<DocumentSnapshot> &after) {
            ++commentReads;
            if (commentsFail)
                return failedPostCall<PostPageViewModel::CommentPage>("unavailable");
            auto [items, last] = communityPageAfter(stored, after ? std::optional<std::string>(after->id) : std::nullopt);
            return QtFuture::makeReadyFuture(PostPageViewModel::CommentPage{items, last});
        };
        s.deleteComment = [this](const std::string &, const PostComment &comment) {
            calls.push_back("deleteComment:" + comment.id.value_or(""));
            return deleteFails ? failedPostCall<void>("permission-denied") : QtFuture::makeReadyFuture();
        };
        s.addComment = [this](const std::string &postId, const PostComment &comment) {
            calls.push_back("addComment:" + postId + ":" + comment.comment.value_or("") + " by " + comment.creatorUid.value_or("")
                            + " at " + std::to_string(comment.postedAt.value_or(0)));
            if (addFails)
                return failedPostCall<PostComment>("unavailable");
            PostComment stored = comment;
            stored.id = "c-new";
            return QtFuture::makeReadyFuture(stored);
        };
        s.updateComment = [this](const std::string &postId, const PostComment &comment) {
            calls.push_back("updateComment:" + postId + ":" + comment.id.value_or(""));
            updated.push_back(comment);
            return updateFails ? failedPostCall<void>("unavailable") : QtFuture::makeReadyFuture();
        };
        s.deletePost = [this](const Post &) {
            calls.push_back("deletePost");
            return deleteFails ? failedPostCall<void>("permission-denied") : QtFuture::makeReadyFuture();
        };
        s.uid = [this] { return uid; };
        s.user = [this]() -> std::optional<User> {
            if (!uid)
                return std::nullopt;
            User user;
            user.uid = *uid;
            return user;
        };
        s.nowMs = [] { return int64_t(2000); };
        s.confirm = [this](const QString &title, const QString &) {
            calls.push_back("confirm:" + title.toStdString());
            return QtFuture::makeReadyFuture(true);
        };
        s.whileBusy = [](QFuture<void> work) { return work; };
        s.showError = [this](const QString &error) { calls.push_back("error:" + error.toStdString()); };
        s.showNotSignedIn = [this] { calls.push_back("notSignedIn"); };
        s.openEditor = [](const Post &post) {
            Post edited = post;
            edited.title = "Edited";
            return QtFuture::makeReadyFuture(std::optional<Post>(edited));
        };
        s.openProgram = [](const std::string &) {};
        s.closePage = [this] { calls.push_back("closePage"); };
        s.commenters.uid = [this] { return uid; };
        return s;
    }

    std::unique_ptr<PostPageViewModel> open(const std::string &id = "p1")
    {
        auto page = std::make_unique<PostPageViewModel>(id, services());
        drainEvents();
        return page;
    }

    static CommentView commentAt(PostPageViewModel &page, int row)
    {
        return page.comments()->data(page.comments()->index(row), CommentListModel::CommentRole).value<CommentView>();
    }
};

TEST_F(PostPageFixture, OnlyTheAuthorGetsTheOwnerMenu)
{
    const struct {
        std::optional<std::string> uid;
        bool owner;
    } viewers[] = {{"alice", true}, {"bob", false}, {std::nullopt, false}};
    for (const auto &viewer : viewers) {
        uid = viewer.uid;
        auto page = open();
        EXPECT_EQ(page->isOwner(), viewer.owner) << viewer.uid.value_or("signed out");
        page->chooseMenu("delete");
        drainEvents();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "deletePost"), viewer.owner ? 1 : 0);
        calls.clear();
    }
}

TEST_F(PostPageFixture, PagesCommentsAfterTheLastOneUntilAnEmptyPage)
{
    auto page = open();
    EXPECT_EQ(page->title(), "Hello");
    EXPECT_EQ(page->comments()->rowCount(), 15);
    EXPECT_EQ(page->commentsHeading(), "Comments (16)");
    page->scrolled(100);
    EXPECT_EQ(commentReads, 1);
    page->scrolled(40);
    drainEvents();
    EXPECT_EQ(page->comments()->rowCount(), 16);
    EXPECT_EQ(commentAt(*page, 15).text, "comment 15");
    EXPECT_FALSE(commentAt(*page, 15).isOwn);
    EXPECT_TRUE(commentAt(*page, 0).isOwn);
    page->scrolled(0);
    drainEvents();
    EXPECT_TRUE(page->atEnd());
    page->scrolled(0);
    drainEvents();
    EXPECT_EQ(commentReads, 3) << "after the empty page nothing more is fetched";
    page->refresh();
    drainEvents();
    EXPECT_FALSE(page->atEnd());
    EXPECT_EQ(page->comments()->rowCount(), 15);
}

TEST_F(PostPageFixture, DeletingACommentKeepsTheStoredCountAndAFailureKeepsTheComment)
{
    auto page = open();
    page->deleteComment(0);
    drainEvents();
    EXPECT_EQ(page->comments()->rowCount(), 14);
    EXPECT_EQ(page->commentsHeading(), "Comments (16)");
    deleteFails = true;
    page = open();
    page->deleteComment(0);
    drainEvents();
    EXPECT_EQ(page->comments()->rowCount(), 15) << "a failed deletion keeps the comment";
    EXPECT_EQ(calls.back(), "error:permission-denied");
    page->chooseMenu("delete");
    drainEvents();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "closePage"), 0) << "the page stays when the post is not deleted";
}

TEST_F(PostPageFixture, AMissingOrUnreadablePostLeavesLoading)
{
    for (const bool fails : {false, true}) {
        lookupFails = fails;
        auto page = open(fails ? "p1" : "missing");
        EXPECT_FALSE(page->loading());
        EXPECT_FALSE(page->found());
        EXPECT_EQ(page->title(), "Loading Post...");
        EXPECT_FALSE(page->isOwner());
    }
}

TEST_F(PostPageFixture, AFailedCommentPageEndsTheSpinnerAndOffersRetry)
{
    commentsFail = true;
    auto page = open();
    EXPECT_TRUE(page->commentsLoaded());
    EXPECT_TRUE(page->commentsFailed());
    EXPECT_FALSE(page->loadingMore());
    commentsFail = false;
    page->refresh();
    drainEvents();
    EXPECT_FALSE(page->commentsFailed());
    EXPECT_EQ(page->comments()->rowCount(), 15);
}

TEST_F(PostPageFixture, AReplyStartsACommentAddressedToTheCommenter)
{
    PostPageViewModel::Services s = services();
    s.commenters.getUser = [](const std::string &id) {
        User user;
        user.uid = id;
        user.username = "Named " + id;
        return QtFuture::makeReadyFuture(std::optional<User>(user));
    };
    auto page = std::make_unique<PostPageViewModel>("p1", std::move(s));
    drainEvents();
    const QString author = commentAt(*page, 1).authorName;
    ASSERT_FALSE(author.isEmpty());
    page->replyToComment(1);
    EXPECT_TRUE(page->commentSheetOpen());
    EXPECT_EQ(page->commentText(), "@" + author + " ");
    page->setCommentText("Half written");
    page->replyToComment(2);
    EXPECT_EQ(page->commentText(), "Half written") << "what is being written stays";

    uid.reset();
    auto visitor = open();
    visitor->replyToComment(1);
    EXPECT_FALSE(visitor->commentSheetOpen());
    EXPECT_EQ(calls.back(), "notSignedIn");
}

TEST_F(PostPageFixture, SendingAndSigningOutAndEditing)
{
    auto page = open();
    page->openCommentSheet();
    EXPECT_TRUE(page->commentSheetOpen());
    EXPECT_EQ(page->commentBeingWritten()->creatorUid, "alice");
    page->setCommentText("   ");
    page->sendComment();
    EXPECT_TRUE(calls.empty()) << "a blank comment is not sent";
    const QString heading = page->commentsHeading();
    const int readsBefore = commentReads;
    page->setCommentText("  Nice one ");
    page->sendComment();
    drainEvents();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "addComment:p1:Nice one by alice at 2000");
    EXPECT_FALSE(page->commentSheetOpen());
    EXPECT_EQ(page->commentText(), "") << "a fresh comment to write";
    EXPECT_GT(commentReads, readsBefore) << "the comments are read again from the newest";
    EXPECT_NE(page->commentsHeading(), heading) << "the count takes the sent comment";

    addFails = true;
    page->openCommentSheet();
    page->setCommentText("Again");
    page->sendComment();
    drainEvents();
    EXPECT_EQ(calls.back().rfind("error:", 0), 0u) << calls.back();
    EXPECT_EQ(page->commentText(), "Again") << "a failed write keeps the typed text";
    EXPECT_TRUE(page->commentSheetOpen());
    EXPECT_FALSE(page->sendingComment());

    page->chooseMenu("edit");
    drainEvents();
    EXPECT_EQ(page->title(), "Edited") << "the saved post replaces the shown one";

    uid.reset();
    auto visitor = open();
    visitor->openCommentSheet();
    EXPECT_FALSE(visitor->commentSheetOpen());
    EXPECT_EQ(calls.back(), "notSignedIn");
}

TEST_F(PostPageFixture, EditingAnOwnCommentWritesItOverTheStoredOneAndShowsItInPlace)
{
    auto page = open();
    page->setCommentText("Half written");
    ASSERT_EQ(commentAt(*page, 0).text, "comment 0");
    page->editComment(0);
    EXPECT_TRUE(page->commentSheetOpen());
    EXPECT_TRUE(page->editingComment());
    EXPECT_EQ(page->commentText(), "comment 0") << "the sheet opens on the comment's own text";

    // Closing drops the edit and gives back what was being written.
    page->closeCommentSheet();
    EXPECT_FALSE(page->editingComment());
    EXPECT_EQ(page->commentText(), "Half written");

    // An unchanged text or a blank one writes nothing.
    page->editComment(0);
    page->sendComment();
    page->editComment(0);
    page->setCommentText("   ");
    page->sendComment();
    drainEvents();
    EXPECT_TRUE(updated.empty());

    page->editComment(0);
    page->setCommentText("  comment 0, corrected ");
    page->sendComment();
    drainEvents();
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(calls.back(), "updateComment:p1:c0");
    EXPECT_EQ(updated[0].comment, "comment 0, corrected");
    EXPECT_EQ(updated[0].beforeEdit, "comment 0");
    EXPECT_EQ(updated[0].editedAt, 2000);
    EXPECT_EQ(updated[0].creatorUid, "alice");
    EXPECT_EQ(updated[0].postedAt, 900) << "the comment keeps its place in time";
    EXPECT_FALSE(page->commentSheetOpen());
    EXPECT_EQ(commentAt(*page, 0).text, "comment 0, corrected");
    EXPECT_EQ(page->comments()->rowCount(), 15) << "no comment is added or reloaded";
    EXPECT_EQ(page->commentText(), "Half written") << "the new comment is still there to finish";

    // A failed write keeps the sheet and the typed text and says why.
    updateFails = true;
    page->editComment(1);
    page->setCommentText("lost?");
    page->sendComment();
    drainEvents();
    EXPECT_EQ(calls.back().rfind("error:", 0), 0u) << calls.back();
    EXPECT_TRUE(page->commentSheetOpen());
    EXPECT_EQ(page->commentText(), "lost?");
    EXPECT_EQ(commentAt(*page, 1).text, "comment 1");
}

TEST_F(PostPageFixture, OnlyTheCommenterEditsAComment)
{
    auto page = open();
    const auto &listed = page->comments()->comments();
    const auto bobs = std::find_if(listed.begin(), listed.end(), [](const PostComment &c) { return c.creatorUid == "bob"; });
    if (bobs == listed.end()) {
        page->scrolled(0);
        drainEvents();
    }
    const auto &all = page->comments()->comments();
    const auto row = std::find_if(all.begin(), all.end(), [](const PostComment &c) { return c.creatorUid == "bob"; });
    ASSERT_NE(row, all.end());
    page->editComment(int(row - all.begin()));
    EXPECT_FALSE(page->commentSheetOpen());
    EXPECT_FALSE(page->editingComment());

    uid.reset();
    auto visitor = open();
    visitor->editComment(0);
    EXPECT_FALSE(visitor->commentSheetOpen());
    EXPECT_EQ(calls.back(), "notSignedIn");
}

/// The editor over fake pickers and uploads that record what they were asked.
class PostEditorFixture : public ::testing::Test {
protected:
    std::vector<std::string> uploadedNames;
    std::vector<Post> added;
    std::vector<std::optional<Post>> closedWith;
    std::vector<QString> errors;
    bool writeFails = false;
    int64_t now = 7000;

    CreatePostPageViewModel::Services services()
    {
        CreatePostPageViewModel::Services s;
        s.uid = [] { return std::optional<std::string>("alice"); };
        s.nowMs = [this] { return now; };
        s.pickImage = [] { return QtFuture::makeReadyFuture(std::optional<QString>("/tmp/picked.jpg")); };
        s.pickVideo = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
        s.uploadAttachment = [](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> progress) {
            progress(1.0);
            attachment->fileUrl = "https://cdn/attachment.jpg";
            attachment->forgetLocalFile();
            return QtFuture::makeReadyFuture();
        };
        s.uploadFile = [this](const QString &, const std::string &name) {
            uploadedNames.push_back(name);
            return QtFuture::makeReadyFuture(std::string("https://cdn/users/alice/") + name);
        };
        s.addPost = [this](const Post &post) {
            if (writeFails)
                return failedPostCall<void>("permission-denied");
            added.push_back(post);
            return QtFuture::makeReadyFuture();
        };
        s.withProgress = [](std::function<QFuture<void>(std::function<double(double)>)> task) {
            return task([](double value) { return value; });
        };
        s.showError = [this](const QString &error) { errors.push_back(error); };
        s.close = [this](const std::optional<Post> &saved) { closedWith.push_back(saved); };
        return s;
    }
};

TEST_F(PostEditorFixture, AnEmptyTitleIsRefusedAndNothingIsStored)
{
    CreatePostPageViewModel editor(std::nullopt, services());
    editor.save();
    drainEvents();
    EXPECT_EQ(editor.titleError(), "Title is required");
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(closedWith.empty());
    editor.setTitle("Hi");
    EXPECT_EQ(editor.titleError(), "");
    editor.save();
    drainEvents();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].creatorUid, "alice");
    EXPECT_EQ(added[0].postedAt, 7000);
    ASSERT_EQ(closedWith.size(), 1u);
    EXPECT_EQ(closedWith[0]->id, added[0].id);
}

TEST_F(PostEditorFixture, APickedPictureIsUploadedUnderASafeNameInTheUploadFolder)
{
    CreatePostPageViewModel editor(std::nullopt, services());
    editor.setTitle("a/b\\..c");
    editor.addImage();
    drainEvents();
    EXPECT_FALSE(editor.showAddButtons());
    EXPECT_EQ(editor.preview()->data(editor.preview()->index(0), PostFeedModel::PostRole).value<PostView>().isLocalImage, true)
        << "the preview shows the local file";
    now = 8000;
    editor.save();
    drainEvents();
    ASSERT_EQ(uploadedNames.size(), 1u);
    EXPECT_EQ(uploadedNames[0], "uploads/post_a_b__c_8000");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].imageUrl, "https://cdn/users/alice/uploads/post_a_b__c_8000");
    EXPECT_NE(added[0].isLocalImage, true);
}

TEST_F(PostEditorFixture, AnEditedPostKeepsItsIdentityAndRecordsTheEdit)
{
    Post original = storedPost("p1", "alice");
    CreatePostPageViewModel editor(original, services());
    editor.setTitle("New title");
    editor.setBody("**bold**");
    EXPECT_EQ(original.title, "Hello") << "the caller's post is untouched until saved";
    editor.save();
    drainEvents();
    ASSERT_EQ(added.size(), 1u);
    const Post &saved = added[0];
    EXPECT_EQ(saved.id, "p1");
    EXPECT_EQ(saved.creatorUid, "alice");
    EXPECT_EQ(saved.postedAt, 1000);
    EXPECT_EQ(saved.likes, 3);
    EXPECT_EQ(saved.comments, 16);
    EXPECT_EQ(saved.editedAt, 7000);
    ASSERT_TRUE(saved.beforeEdit);
    const Json before = Json::parse(*saved.beforeEdit);
    EXPECT_EQ(before["title"], "New title");
    EXPECT_EQ(before["editedAt"], 7000);
}

TEST_F(PostEditorFixture, AFailedWriteKeepsTheEditorAsItWas)
{
    writeFails = true;
    CreatePostPageViewModel editor(std::nullopt, services());
    editor.setTitle("Hi");
    editor.addImage();
    drainEvents();
    editor.save();
    drainEvents();
    EXPECT_TRUE(closedWith.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(editor.saving());
    EXPECT_EQ(editor.post().imageUrl, "/tmp/picked.jpg") << "still the local file, to be uploaded on the next try";
    EXPECT_EQ(editor.post().isLocalImage, true);
    EXPECT_FALSE(editor.post().editedAt);
}

TEST_F(PostEditorFixture, AnAttachmentOfTheSameKindWinsOverThePickedFile)
{
    Post draft = storedPost("p2", "alice");
    FileAttachment attachment;
    attachment.fileType = "image";
    attachment.setLocalContent({1, 2, 3});
    draft.attachment = attachment;
    CreatePostPageViewModel editor(draft, services());
    editor.addImage();
    drainEvents();
    ASSERT_EQ(editor.post().isLocalImage, true);
    editor.save();
    drainEvents();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].imageUrl, "https://cdn/attachment.jpg");
    EXPECT_TRUE(uploadedNames.empty()) << "only local paths are uploaded";
}

} // namespace
