#pragma once

#include "components/shared/social/post/post-feed.list-model.h"
#include "models/post.model.h"
#include "sdk/document-snapshot.h"

#include <QFuture>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara::test_support {

/// Posts newest first (from 6 December 2025 on), 100 ms apart, every fourth by alice and the rest by bob: p100, p101, ...
inline std::vector<Post> communityFeedPosts(int count, int64_t newest = 1'765'000'000'000)
{
    std::vector<Post> posts;
    for (int i = 0; i < count; ++i) {
        Post post = Post::empty(i % 4 == 0 ? "alice" : "bob");
        post.id = "p" + std::to_string(100 + i);
        post.postedAt = newest - 100 * i;
        post.title = "Post " + std::to_string(i);
        posts.push_back(post);
    }
    return posts;
}

/// The 15 items right after the one with the given id (from the start without one), and the document the
/// page ends with, as the store's cursor queries give them.
template <typename T>
std::pair<std::vector<T>, std::optional<DocumentSnapshot>> communityPageAfter(const std::vector<T> &items,
                                                                              const std::optional<std::string> &afterId)
{
    auto from = items.begin();
    if (afterId)
        from = std::next(std::find_if(items.begin(), items.end(), [&](const T &item) { return item.id == afterId; }));
    std::pair<std::vector<T>, std::optional<DocumentSnapshot>> page;
    for (auto it = from; it != items.end() && page.first.size() < 15; ++it)
        page.first.push_back(*it);
    if (!page.first.empty()) {
        DocumentSnapshot last;
        last.id = *page.first.back().id;
        page.second = last;
    }
    return page;
}

/// Authors by uid: alice is "Alice", everybody else "Bob".
inline QFuture<std::optional<User>> communityAuthor(const std::string &uid)
{
    User user;
    user.uid = uid;
    user.username = uid == "alice" ? "Alice" : "Bob";
    return QtFuture::makeReadyFuture(std::optional<User>(user));
}

} // namespace movara::test_support
