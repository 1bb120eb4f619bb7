#include "api/firestore/social.h"

#include "api/firestore/_base.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "sdk/field-value.h"
#include "utils/debug-print.h"
#include "utils/then-taking.h"

#include <algorithm>

namespace movara::firestore {

namespace {

constexpr int kSocialPageSize = 15;

CollectionReference messageThreads()
{
    return database().collection("MessageThreads");
}

CollectionReference threadMessages(const std::string &threadId)
{
    return messageThreads().doc(pathSegment(threadId)).collection("Messages");
}

CollectionReference postComments(const std::string &postId)
{
    return database().collection("Posts").doc(pathSegment(postId)).collection("Comments");
}

MessageThread threadFromData(const Json &data, const std::string &)
{
    return MessageThread::fromJson(data);
}

Message messageWithDocumentId(const Json &data, const std::string &id)
{
    Message message = Message::fromJson(data);
    message.id = id;
    return message;
}

Post postOf(const Json &data, const std::string &id)
{
    // A stored document's data is already a map of plain values: it is read where it lies, and anything
    // else reads as an empty post.
    static const Json kNoFields = Json::object();
    Post post = Post::fromJson(data.is_object() ? data : kNoFields);
    post.id = id;
    return post;
}

PostComment commentOf(const Json &data, const std::string &id)
{
    PostComment comment = PostComment::fromJson(data);
    comment.id = id;
    return comment;
}

template <typename T>
QFuture<SocialPage<T>> socialPage(const std::optional<Query> &query, RecordReader<T> reader)
{
    if (!query)
        return QtFuture::makeReadyFuture(SocialPage<T>{});
    return thenTaking(query->get(), [reader](QuerySnapshot snapshot) {
        SocialPage<T> page;
        page.items.reserve(snapshot.docs.size());
        for (const auto &document : snapshot.docs)
            page.items.push_back(reader(document.data, document.id));
        if (!snapshot.docs.empty())
            page.lastDocument = std::move(snapshot.docs.back());
        return page;
    });
}

std::optional<Query> postsQuery()
{
    std::optional<Query> query = organizationScoped(database().collection("Posts"));
    if (query)
        query = std::move(*query).orderBy("postedAt", true);
    return query;
}

/// The read of posts, with a failure logged and read as `failed`.
template <typename T> QFuture<T> postsRead(QFuture<T> read, T failed)
{
    return onFailedTaking(std::move(read), [failed = std::move(failed)](const std::exception &error) {
        if (const auto *database = dynamic_cast<const embedding::PlatformException *>(&error))
            debugPrint(database->what());
        logFailure("error fetching posts pagination", error);
        return failed;
    });
}

QFuture<SocialPage<Post>> postsPage(const std::optional<Query> &query)
{
    return postsRead(failedOnThrow([&] { return socialPage<Post>(query, postOf); }), SocialPage<Post>{});
}

/// The documents of one query cut into `pages` pages of kSocialPageSize posts, in order; a page ends with
/// its last document, and the pages past the last document are empty.
std::vector<SocialPage<Post>> postPagesOf(QuerySnapshot snapshot, int pages)
{
    std::vector<SocialPage<Post>> cut(size_t(std::max(pages, 1)));
    std::vector<DocumentSnapshot> &documents = snapshot.docs;
    for (size_t i = 0; i < documents.size() && i / kSocialPageSize < cut.size(); ++i) {
        SocialPage<Post> &page = cut[i / kSocialPageSize];
        if (page.items.empty())
            page.items.reserve(kSocialPageSize);
        page.items.push_back(postOf(documents[i].data, documents[i].id));
        if ((i + 1) % kSocialPageSize == 0 || i + 1 == documents.size())
            page.lastDocument = std::move(documents[i]);
    }
    return cut;
}

/// A listener whose set-up failure is logged and passed on.
template <typename F> std::unique_ptr<ListenerRegistration> loggedListener(const std::string &message, F &&start)
{
    try {
        return start();
    } catch (const std::exception &error) {
        logFailure(message, error);
        throw;
    }
}

} // namespace

QFuture<void> pushMessageThread(const MessageThread &thread)
{
    const Json data = thread.toJson();
    const std::string id = thread.id;
    return guardedWrite([id, data] { return messageThreads().doc(pathSegment(id)).set(data); }, OnFailure::propagates, "");
}

QFuture<void> pushMessageMessageThread(const Message &message, const std::string &threadId)
{
    const Json data = message.toJson();
    const std::string id = message.id;
    return guardedWrite([threadId, id, data] { return threadMessages(threadId).doc(pathSegment(id)).set(data); },
                        OnFailure::propagates, "");
}

QFuture<std::optional<MessageThread>> getMessageThread(const std::string &threadId)
{
    return failedOnThrow([&] {
        return readDocument<MessageThread>(messageThreads().doc(pathSegment(threadId)), threadFromData,
                                           OnFailure::propagates, "", false);
    });
}

QFuture<std::optional<Message>> getMessage(const std::string &messageId, const std::string &threadId)
{
    return failedOnThrow([&] {
        return readDocument<Message>(
            threadMessages(threadId).doc(pathSegment(messageId)),
            [](const Json &data, const std::string &) { return Message::fromJson(data); }, OnFailure::propagates, "", false);
    });
}

QFuture<std::vector<MessageThread>> getMessageThreadsForUser(const std::string &uid)
{
    return readQuery<MessageThread>(
        messageThreads().where("participantUids", "array-contains", uid),
        [](const Json &data, const std::string &id) {
            MessageThread thread = MessageThread::fromJson(deepCastMap(data));
            thread.id = id;
            return thread;
        },
        OnFailure::propagates, "");
}

std::unique_ptr<ListenerRegistration> listenMessageThreads(std::function<void(const std::vector<MessageThread> &)> onChange,
                                                           const std::string &uid)
{
    return loggedListener("error listening message threads", [&] {
        return listenQuery<MessageThread>(messageThreads().where("participantUids", "array-contains", uid), threadFromData,
                                          std::move(onChange), "error listening message threads", false);
    });
}

std::unique_ptr<ListenerRegistration> listenMessageThreadsOrganization(
    std::function<void(const std::vector<MessageThread> &)> onChange)
{
    return loggedListener("error listening message threads", [&] {
        std::optional<Query> query;
        if (const auto organizationId = services::currentOrganizationId())
            query = messageThreads().where("organizationId", "==", *organizationId);
        return listenQuery<MessageThread>(query, threadFromData, std::move(onChange), "error listening message threads",
                                          false);
    });
}

std::unique_ptr<ListenerRegistration> listenMessageThreadMessages(const std::string &threadId, const MessageWindow &window,
                                                                  std::function<void(std::vector<Message>)> onChange)
{
    return loggedListener("error listening message thread messages", [&] {
        // Ordered by the send time alone, the store answers the window from its index on "sendAt" and reads
        // only the documents of the window.
        Query query = threadMessages(threadId).orderBy("sendAt");
        if (window.sentFrom)
            query = std::move(query).startAt(Json::array({*window.sentFrom}));
        if (window.count)
            query = std::move(query).limitToLast(*window.count);
        return listenQueryHandingOver<Message>(query, messageWithDocumentId, std::move(onChange),
                                               "error listening message thread messages", false);
    });
}

QFuture<std::vector<Message>> getPresetSubmissionsFromMessageThread(const std::string &threadId, const std::string &presetId)
{
    return failedOnThrow([&] {
        return readQuery<Message>(threadMessages(threadId).where("referencingPresetId", "==", presetId).orderBy("sendAt"),
                                  messageWithDocumentId, OnFailure::propagates, "", std::nullopt, false);
    });
}

QFuture<Message> getLatestMessageFromMessageThread(const std::string &threadId)
{
    return failedOnThrow([&] {
        return readQuery<Message>(threadMessages(threadId).orderBy("sendAt", true).limit(1), messageWithDocumentId,
                                  OnFailure::propagates, "", std::nullopt, false)
            .then([](const std::vector<Message> &latest) {
                if (latest.empty())
                    throw std::runtime_error("Bad state: No element");
                return latest.front();
            });
    });
}

QFuture<std::vector<Message>> getUnreadMessagesFromMessageThread(const std::string &threadId, const std::string &uid)
{
    return failedOnThrow([&] {
        return readQuery<Message>(threadMessages(threadId), messageWithDocumentId, OnFailure::propagates, "", std::nullopt,
                                  false)
            .then([uid](const std::vector<Message> &messages) {
                std::vector<Message> unread;
                std::copy_if(messages.begin(), messages.end(), std::back_inserter(unread), [&uid](const Message &message) {
                    const auto &readers = message.readByUids();
                    return std::find(readers.begin(), readers.end(), uid) == readers.end();
                });
                return unread;
            });
    });
}

QFuture<int64_t> countUnreadMessagesFromMessageThread(const std::string &threadId, const std::string &uid)
{
    return failedOnThrow([&] {
        // No query selects what a list lacks: the unread ones are all of them less those the user has read.
        // Both are asked for at once, so the store answers them one right after the other.
        const CollectionReference messages = threadMessages(threadId);
        QList<QFuture<int64_t>> counts{messages.count(), messages.where("readByUids", "array-contains", uid).count()};
        return QtFuture::whenAll(counts.begin(), counts.end()).then([](QList<QFuture<int64_t>> done) {
            const int64_t all = done[0].result(); // rethrows a failure
            const int64_t read = done[1].result();
            return std::max<int64_t>(all - read, 0);
        });
    });
}

QFuture<void> markMessageAsRead(const Message &message, const MessageThread &thread, const std::string &uid)
{
    return failedOnThrow([&] {
        return threadMessages(thread.id)
            .doc(pathSegment(message.id))
            .update(Json{{"readByUids", FieldValue::arrayUnion(Json::array({uid}))}});
    });
}

QFuture<std::optional<std::string>> pushCommunityPost(const Post &post)
{
    return failedOnThrow([&] {
        Json data = post.toJson();
        // The organisation's feed selects posts by it; the post's own form does not carry it.
        const auto organizationId = services::currentOrganizationId();
        if (organizationId && !data.contains("organizationId"))
            data["organizationId"] = *organizationId;
        if (!post.id)
            return database().collection("Posts").add(data).then(
                [](const DocumentReference &added) { return std::optional<std::string>(added.path()); });
        return database().collection("Posts").doc(pathSegment(*post.id)).set(data).then([] {
            return std::optional<std::string>();
        });
    });
}

QFuture<std::optional<Post>> fetchPost(const std::string &postId)
{
    return failedOnThrow([&] {
        return readDocument<Post>(database().collection("Posts").doc(pathSegment(postId)), postOf, OnFailure::propagates,
                                  "", false);
    });
}

QFuture<SocialPage<Post>> fetchPostsPagination(int64_t cursor)
{
    std::optional<Query> query = postsQuery();
    if (query)
        query = std::move(*query).startAfter(Json::array({cursor})).limit(kSocialPageSize);
    return postsPage(query);
}

QFuture<SocialPage<Post>> fetchPostsPagination(const DocumentSnapshot &after)
{
    std::optional<Query> query = postsQuery();
    if (query)
        query = std::move(*query).startAfterDocument(after).limit(kSocialPageSize);
    return postsPage(query);
}

QFuture<std::vector<SocialPage<Post>>> fetchPostsPagination(const DocumentSnapshot &after, int pages)
{
    using Pages = std::vector<SocialPage<Post>>;
    std::optional<Query> query = postsQuery();
    if (!query)
        return QtFuture::makeReadyFuture(Pages(size_t(std::max(pages, 1))));
    query = std::move(*query).startAfterDocument(after).limit(int64_t(kSocialPageSize) * std::max(pages, 1));
    return postsRead(failedOnThrow([&] {
                         return thenTaking(query->get(), [pages](QuerySnapshot snapshot) {
                             return postPagesOf(std::move(snapshot), pages);
                         });
                     }),
                     Pages(1));
}

QFuture<void> deleteCommunityPost(const Post &post)
{
    return failedOnThrow([&] { return database().collection("Posts").doc(pathSegment(post.id.value_or(""))).remove(); });
}

QFuture<SocialPage<PostComment>> fetchPostCommentsPagination(const std::string &postId, int64_t cursor)
{
    return failedOnThrow([&] {
        const Query query = postComments(postId).orderBy("postedAt", true).startAfter(Json::array({cursor})).limit(kSocialPageSize);
        return socialPage<PostComment>(query, commentOf);
    });
}

QFuture<SocialPage<PostComment>> fetchPostCommentsPagination(const std::string &postId, const DocumentSnapshot &after)
{
    return failedOnThrow([&] {
        const Query query = postComments(postId).orderBy("postedAt", true).startAfterDocument(after).limit(kSocialPageSize);
        return socialPage<PostComment>(query, commentOf);
    });
}

QFuture<PostComment> addPostComment(const std::string &postId, PostComment comment)
{
    return failedOnThrow([&] {
        comment.id.reset();
        return postComments(postId).add(comment.toJson()).then([comment](const DocumentReference &added) mutable {
            const std::string path = added.path();
            comment.id = path.substr(path.find_last_of('/') + 1);
            return comment;
        });
    });
}

QFuture<void> updatePostComment(const std::string &postId, const PostComment &comment)
{
    return failedOnThrow([&] {
        Json data = comment.toJson();
        data.erase("id");
        return postComments(postId).doc(pathSegment(comment.id.value_or(""))).set(data);
    });
}

QFuture<void> deletePostComment(const std::string &postId, const PostComment &comment)
{
    return failedOnThrow([&] { return postComments(postId).doc(pathSegment(comment.id.value_or(""))).remove(); });
}

} // namespace movara::firestore
