#pragma once

// Chats between athletes and coaches (message threads and their messages) and an organisation's community
// feed (posts and their comments).

#include "models/message-thread.model.h"
#include "models/message.model.h"
#include "models/post-comment.model.h"
#include "models/post.model.h"
#include "sdk/document-database.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

// Message threads: "MessageThreads/{threadId}", messages under "MessageThreads/{threadId}/Messages/{id}".

QFuture<void> pushMessageThread(const MessageThread &thread);
QFuture<void> pushMessageMessageThread(const Message &message, const std::string &threadId);
/// None for a missing thread; the identifier comes from the data.
QFuture<std::optional<MessageThread>> getMessageThread(const std::string &threadId);
QFuture<std::optional<Message>> getMessage(const std::string &messageId, const std::string &threadId);
QFuture<std::vector<MessageThread>> getMessageThreadsForUser(const std::string &uid);
/// Every snapshot of the threads the user takes part in.
std::unique_ptr<ListenerRegistration> listenMessageThreads(std::function<void(const std::vector<MessageThread> &)> onChange,
                                                           const std::string &uid);
/// Every snapshot of the selected organisation's threads; never calls back without a selection.
std::unique_ptr<ListenerRegistration> listenMessageThreadsOrganization(
    std::function<void(const std::vector<MessageThread> &)> onChange);
/// The part of a thread that a listener follows: its latest `count` messages, every message sent at or after
/// `sentFrom`, or both limits at once; neither: the whole thread.
struct MessageWindow {
    std::optional<int64_t> count;
    std::optional<int64_t> sentFrom;
};
/// Every snapshot of the window's messages, oldest first, handed over for the listener to keep.
std::unique_ptr<ListenerRegistration> listenMessageThreadMessages(const std::string &threadId, const MessageWindow &window,
                                                                  std::function<void(std::vector<Message>)> onChange);
/// The messages of the thread that submit the preset, oldest first.
QFuture<std::vector<Message>> getPresetSubmissionsFromMessageThread(const std::string &threadId, const std::string &presetId);
/// The latest message; fails for a thread without messages.
QFuture<Message> getLatestMessageFromMessageThread(const std::string &threadId);
/// The messages that the user has not read (those without readers count as unread).
QFuture<std::vector<Message>> getUnreadMessagesFromMessageThread(const std::string &threadId, const std::string &uid);
/// How many of those there are, counted by the store without reading the messages.
QFuture<int64_t> countUnreadMessagesFromMessageThread(const std::string &threadId, const std::string &uid);
QFuture<void> markMessageAsRead(const Message &message, const MessageThread &thread, const std::string &uid);

// Posts: "Posts/{postId}", comments under "Posts/{postId}/Comments/{id}".

/// One page of posts or comments, newest first, and where the next page starts.
template <typename T> struct SocialPage {
    std::vector<T> items;
    /// The page's last document: the next page starts right after it. None for an empty page.
    std::optional<DocumentSnapshot> lastDocument;
};

/// A post without an identifier is added under a generated id (the new path is the result); one with an
/// identifier replaces its document. The post carries the selected organisation, whose feed lists it.
QFuture<std::optional<std::string>> pushCommunityPost(const Post &post);
QFuture<std::optional<Post>> fetchPost(const std::string &postId);
/// 15 posts older than the cursor (epoch milliseconds), of the selected organisation in organisation mode;
/// empty on a failure (logged).
QFuture<SocialPage<Post>> fetchPostsPagination(int64_t cursor);
/// The next page: the posts right after the previous page's last document, so that posts of the same
/// millisecond are neither skipped nor repeated.
QFuture<SocialPage<Post>> fetchPostsPagination(const DocumentSnapshot &after);
/// The next `pages` pages at once: the posts right after the document, read in one query and cut into pages
/// of 15, each starting right after the last document of the one before it, as the pages read one by one
/// would; the pages past the feed's end are empty. One empty page on a failure (logged).
QFuture<std::vector<SocialPage<Post>>> fetchPostsPagination(const DocumentSnapshot &after, int pages);
QFuture<void> deleteCommunityPost(const Post &post);
QFuture<SocialPage<PostComment>> fetchPostCommentsPagination(const std::string &postId, int64_t cursor);
QFuture<SocialPage<PostComment>> fetchPostCommentsPagination(const std::string &postId, const DocumentSnapshot &after);
/// Stores a new comment under the post; answers it with the id it was stored under.
QFuture<PostComment> addPostComment(const std::string &postId, PostComment comment);
/// Writes the comment over the stored one of its id.
QFuture<void> updatePostComment(const std::string &postId, const PostComment &comment);
QFuture<void> deletePostComment(const std::string &postId, const PostComment &comment);

} // namespace movara::firestore
