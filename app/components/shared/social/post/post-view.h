#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace movara {

struct Post;
class Program;
struct User;

/// What a post's views show of it, ready to bind: its author, texts, media and linked program.
struct PostView {
    Q_GADGET
    QML_VALUE_TYPE(postView)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString authorName MEMBER authorName)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool isLocalImage MEMBER isLocalImage)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(bool isSkeleton MEMBER isSkeleton)
    Q_PROPERTY(bool hasContent MEMBER hasContent)
    Q_PROPERTY(bool contentLoaded MEMBER contentLoaded)
    Q_PROPERTY(QString contentName MEMBER contentName)
    Q_PROPERTY(QString contentSubtitle MEMBER contentSubtitle)
    Q_PROPERTY(QString contentThumbnailUrl MEMBER contentThumbnailUrl)
    Q_PROPERTY(QString contentThumbnailType MEMBER contentThumbnailType)
    Q_PROPERTY(QString commentsText MEMBER commentsText)
public:
    QString id;
    QString title;
    QString body;
    QString authorName;
    QString avatarUrl;
    QString dateText;
    QString imageUrl;
    bool isLocalImage = false;
    QString videoUrl;
    bool isSkeleton = false;
    bool hasContent = false;
    bool contentLoaded = false;
    QString contentName;
    QString contentSubtitle;
    QString contentThumbnailUrl;
    QString contentThumbnailType;
    QString commentsText;

    /// The post with its author (none while loading: the default avatar, no name) and its linked program
    /// (none: an empty card); the footer counts commentCount when given, else the post's own count.
    static PostView of(const Post &post, const User *author, const Program *program,
                       std::optional<int64_t> commentCount = std::nullopt);
    /// The author's picture, else the default avatar (also while the author is not loaded).
    static QString avatarOf(const User *author);
    /// One of the two placeholder posts shown while the feed's first page travels.
    static Post skeletonPost(int index);
};

} // namespace movara

Q_DECLARE_METATYPE(movara::PostView)
