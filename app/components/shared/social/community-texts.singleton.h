#pragma once

#include "i18n/translations.generated.h"

#include <QString>
#include <QStringList>

namespace movara {

/// The community's texts in the language shown: the feed, the post and comment cards, the post page and the
/// post editor read them from here; the views bind to the same group of the text tree.
struct CommunityTexts {
private:
    static auto *group() { return currentTree().coaching()->community(); }
public:
    static QString community() { return group()->title(); }
    static QString createPost() { return group()->createPost(); }
    static QString postTab() { return group()->postTab(); }
    static QString previewTab() { return group()->previewTab(); }
    static QString postTitle() { return group()->postTitle(); }
    static QString titleRequired() { return group()->titleRequired(); }
    static QString postContent() { return group()->postContent(); }
    static QString addImage() { return group()->addImage(); }
    static QString addVideo() { return group()->addVideo(); }
    static QString uploading() { return group()->uploading(); }
    static QString loading() { return group()->loading(); }
    static QString loadingPost() { return group()->loadingPost(); }
    static QString postsNotFound() { return group()->postsNotFound(); }
    static QString commentsOpen() { return group()->commentsOpen(); }
    static QString commentsSuffix() { return group()->commentsSuffix(); }
    static QString noCommentsYet() { return group()->noCommentsYet(); }
    static QString writeFirstComment() { return group()->writeFirstComment(); }
    static QString buttonSuffix() { return group()->buttonSuffix(); }
    static QString edit() { return group()->edit(); }
    static QString deletePost() { return group()->deletePost(); }
    static QString deleteDescription() { return group()->deleteDescription(); }
    static QString blockUser() { return group()->blockUser(); }
    static QString reportPost() { return group()->reportPost(); }
    static QString blockedTitle(const QString &username);
    static QString blockedContent() { return group()->blockedContent(); }
    static QString reportTitle() { return group()->reportTitle(); }
    static QStringList reportReasons();
    static QString reportedTitle() { return group()->reportedTitle(); }
    static QString reportedContent() { return group()->reportedContent(); }
    static QString okay() { return group()->okay(); }
    static QString retry() { return group()->retry(); }
};

} // namespace movara
