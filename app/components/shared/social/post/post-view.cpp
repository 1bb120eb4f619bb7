#include "components/shared/social/post/post-view.h"

#include "components/shared/social/community-texts.singleton.h"
#include "models/content/program/program.model.h"
#include "models/post.model.h"
#include "models/services/model-services.h"
#include "models/user.model.h"
#include "utils/utils.h"

#include <QDateTime>

namespace movara {

namespace {

QString text(const std::optional<std::string> &value)
{
    return QString::fromStdString(value.value_or(std::string()));
}

// A neutral picture for the placeholder posts; never decoded, as skeleton cards draw shapes instead.
constexpr const char *kPlaceholderImage = "https://placehold.co/1080x608.png";

} // namespace

PostView PostView::of(const Post &post, const User *author, const Program *program, std::optional<int64_t> commentCount)
{
    PostView view;
    view.id = text(post.id);
    view.title = text(post.title);
    view.body = text(post.body);
    view.authorName = author ? text(author->username) : QString();
    view.avatarUrl = avatarOf(author);
    if (post.postedAt)
        view.dateText = dateToDateString(QDateTime::fromMSecsSinceEpoch(*post.postedAt));
    view.imageUrl = text(post.imageUrl);
    view.isLocalImage = post.isLocalImage == true;
    view.videoUrl = text(post.videoUrl);
    view.isSkeleton = post.isSkeleton == true;
    view.hasContent = post.contentId.has_value();
    if (program && post.contentType == "program") {
        view.contentLoaded = true;
        view.contentName = QString::fromStdString(program->localizedName());
        // A program without a subtitle shows an empty first line rather than a made-up one.
        view.contentSubtitle = text(program->localizedSubtitle());
        view.contentThumbnailUrl = text(program->thumbnailUrl);
        view.contentThumbnailType = text(program->thumbnailType);
    }
    view.commentsText = QString::number(commentCount.value_or(post.comments.value_or(0))) + CommunityTexts::commentsSuffix();
    return view;
}

QString PostView::avatarOf(const User *author)
{
    if (author && author->userImageUrl && !author->userImageUrl->empty())
        return QString::fromStdString(*author->userImageUrl);
    return QString::fromStdString(services::defaultAvatarUrl());
}

Post PostView::skeletonPost(int index)
{
    Post post;
    post.id = "skeleton-" + std::to_string(index);
    post.isSkeleton = true;
    post.title = CommunityTexts::loading().toStdString();
    post.creatorUid = CommunityTexts::loading().toStdString();
    post.imageUrl = kPlaceholderImage;
    post.videoUrl = kPlaceholderImage;
    return post;
}

} // namespace movara
