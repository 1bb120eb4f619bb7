#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The community's fixed English texts, the same in every language: the feed, the post and comment cards,
/// the post page and the post editor read them from here.
class CommunityTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString community READ community CONSTANT)
    Q_PROPERTY(QString createPost READ createPost CONSTANT)
    Q_PROPERTY(QString postTab READ postTab CONSTANT)
    Q_PROPERTY(QString previewTab READ previewTab CONSTANT)
    Q_PROPERTY(QString postTitle READ postTitle CONSTANT)
    Q_PROPERTY(QString postContent READ postContent CONSTANT)
    Q_PROPERTY(QString addImage READ addImage CONSTANT)
    Q_PROPERTY(QString addVideo READ addVideo CONSTANT)
    Q_PROPERTY(QString postsNotFound READ postsNotFound CONSTANT)
    Q_PROPERTY(QString noCommentsYet READ noCommentsYet CONSTANT)
    Q_PROPERTY(QString writeFirstComment READ writeFirstComment CONSTANT)
    Q_PROPERTY(QString buttonSuffix READ buttonSuffix CONSTANT)
    Q_PROPERTY(QString edit READ edit CONSTANT)
    Q_PROPERTY(QString deletePost READ deletePost CONSTANT)
    Q_PROPERTY(QString blockUser READ blockUser CONSTANT)
    Q_PROPERTY(QString reportPost READ reportPost CONSTANT)
    Q_PROPERTY(QString retry READ retry CONSTANT)
public:
    using QObject::QObject;

    static QString community() { return QStringLiteral("Community"); }
    static QString createPost() { return QStringLiteral("Create Post"); }
    static QString postTab() { return QStringLiteral("Post"); }
    static QString previewTab() { return QStringLiteral("Preview"); }
    static QString postTitle() { return QStringLiteral("Post Title"); }
    static QString titleRequired() { return QStringLiteral("Title is required"); }
    static QString postContent() { return QStringLiteral("Post Content"); }
    static QString addImage() { return QStringLiteral("Add Image"); }
    static QString addVideo() { return QStringLiteral("Add Video"); }
    static QString uploading() { return QStringLiteral("Uploading..."); }
    static QString loading() { return QStringLiteral("Loading..."); }
    static QString loadingPost() { return QStringLiteral("Loading Post..."); }
    static QString postsNotFound() { return QStringLiteral("Posts not found"); }
    static QString commentsOpen() { return QStringLiteral("Comments ("); }
    static QString commentsSuffix() { return QStringLiteral(" Comments"); }
    static QString noCommentsYet() { return QStringLiteral("No Comments Yet"); }
    static QString writeFirstComment() { return QStringLiteral("Write the first comment by\nclicking on the "); }
    static QString buttonSuffix() { return QStringLiteral(" button "); }
    static QString edit() { return QStringLiteral("Edit"); }
    static QString deletePost() { return QStringLiteral("Delete Post"); }
    static QString deleteDescription() { return QStringLiteral("The post will be deleted permanently. This can't be undone."); }
    static QString blockUser() { return QStringLiteral("Block this user"); }
    static QString reportPost() { return QStringLiteral("Report this post as..."); }
    static QString blockedTitle(const QString &username);
    static QString blockedContent() { return QStringLiteral("You won't see posts from this user again."); }
    static QString reportTitle() { return QStringLiteral("Report this post"); }
    static QStringList reportReasons();
    static QString reportedTitle() { return QStringLiteral("Post has been reported"); }
    static QString reportedContent() { return QStringLiteral("A moderator will check the post and will take action if necessary."); }
    static QString okay() { return QStringLiteral("Okay"); }
    static QString retry() { return QStringLiteral("Retry"); }
};

} // namespace movara
