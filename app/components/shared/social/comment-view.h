#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What a comment card shows: its commenter, date and text, and whether the signed-in user wrote it.
struct CommentView {
    Q_GADGET
    QML_VALUE_TYPE(commentView)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString authorName MEMBER authorName)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isOwn MEMBER isOwn)
public:
    QString id;
    QString authorName;
    QString avatarUrl;
    QString dateText;
    QString text;
    bool isOwn = false;
};

} // namespace movara

Q_DECLARE_METATYPE(movara::CommentView)
