#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace movara {

/// The fixed English texts of the chat views, shown alike in every language: one table, read by the view
/// models that assemble texts and by the views for their plain labels.
struct SocialText {
    static QString messageReply() { return QStringLiteral("Message reply"); }
    static QString send() { return QStringLiteral("Send"); }
    static QString attach() { return QStringLiteral("Attach"); }
    static QString addContent() { return QStringLiteral("Add Content"); }
    static QString addImages() { return QStringLiteral("Add Images"); }
    static QString addVideo() { return QStringLiteral("Add Video"); }
    static QString attachmentsOpen() { return QStringLiteral("Attachments ("); }
    static QString attachmentsClose() { return QStringLiteral(")"); }
    static QString uploadingFiles() { return QStringLiteral("Uploading files..."); }
    static QString fileSelectionFailed() { return QStringLiteral("File Selection Failed"); }
    static QString failedToSelectFiles() { return QStringLiteral("Failed to select files: "); }
    static QString uploadFailed() { return QStringLiteral("Upload Failed"); }
    static QString failedToUploadFiles() { return QStringLiteral("Failed to upload files"); }
    static QString read() { return QStringLiteral("Read"); }
    static QString readBy() { return QStringLiteral("Read by "); }
    static QString sentUnread() { return QStringLiteral("Sent, unread"); }
    static QString noMessagesYet() { return QStringLiteral("No messages yet"); }
    static QString you() { return QStringLiteral("You: "); }
    static QString noUsername() { return QStringLiteral("No Username"); }
    static QString partnerArchived() { return QStringLiteral("This user is archived. Unarchive them to resume messaging."); }
    static QString replies() { return QStringLiteral(" Replies..."); }
    static QString notSent() { return QStringLiteral("Not send"); }
    static QString showAll() { return QStringLiteral("Show all "); }
    static QString submissions() { return QStringLiteral(" submissions"); }
    static QString exercise() { return QStringLiteral("exercise"); }
    static QString noPartnerName() { return QStringLiteral(" - "); }
    static QString selectExercise() { return QStringLiteral("Select Exercise"); }
    static QString tryAgain() { return QStringLiteral("Try Again"); }
};

/// The same table for the views: `SocialTexts.messageReply`.
class SocialTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString messageReply READ messageReply CONSTANT)
    Q_PROPERTY(QString send READ send CONSTANT)
    Q_PROPERTY(QString attach READ attach CONSTANT)
    Q_PROPERTY(QString addContent READ addContent CONSTANT)
    Q_PROPERTY(QString addImages READ addImages CONSTANT)
    Q_PROPERTY(QString addVideo READ addVideo CONSTANT)
    Q_PROPERTY(QString partnerArchived READ partnerArchived CONSTANT)
    Q_PROPERTY(QString notSent READ notSent CONSTANT)
public:
    using QObject::QObject;

    static QString messageReply() { return SocialText::messageReply(); }
    static QString send() { return SocialText::send(); }
    static QString attach() { return SocialText::attach(); }
    static QString addContent() { return SocialText::addContent(); }
    static QString addImages() { return SocialText::addImages(); }
    static QString addVideo() { return SocialText::addVideo(); }
    static QString partnerArchived() { return SocialText::partnerArchived(); }
    static QString notSent() { return SocialText::notSent(); }
};

} // namespace movara
