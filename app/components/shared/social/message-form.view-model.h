#pragma once

#include "blocs/chat-thread.state.h"
#include "models/message.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace movara {

struct UploadProgress;

/// The composer of a chat message: its text, picked files and content items; sending uploads the local files
/// one after another under a progress dialog, then hands the message on and waits for it. A failed upload or
/// send keeps everything in the composer (files uploaded already keep their addresses and are not uploaded
/// again) and shows the error; a sent message makes room for a fresh one.
class MessageFormViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// Where the message goes without an own submit: the page's thread state.
    Q_PROPERTY(movara::ChatThreadState *state READ state WRITE setState NOTIFY stateChanged)
    /// The message answered; taken whenever a new message is started.
    Q_PROPERTY(QString replyToMessageId READ replyToMessageId WRITE setReplyToMessageId NOTIFY replyToMessageIdChanged)
    /// The field's text after the composer set it (a fresh message, a prefilled text).
    Q_PROPERTY(QString text READ text NOTIFY textReset)
    Q_PROPERTY(bool canSend READ canSend NOTIFY contentChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The attachment views of the picked files, in order.
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY contentChanged)
    Q_PROPERTY(bool showsAttachmentsHeading READ showsAttachmentsHeading NOTIFY contentChanged)
    Q_PROPERTY(QString attachmentsHeading READ attachmentsHeading NOTIFY contentChanged)
    Q_PROPERTY(QVariantList contentAttachments READ contentAttachments NOTIFY contentChanged)
    /// "Add Content" is offered on the coaching platform only.
    Q_PROPERTY(bool showsAddContent READ showsAddContent CONSTANT)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY labelsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel WRITE setSubmitLabel NOTIFY labelsChanged)
public:
    using Submit = std::function<QFuture<void>(const Message &message)>;

    explicit MessageFormViewModel(QObject *parent = nullptr);
    ~MessageFormViewModel() override;

    ChatThreadState *state() const { return m_state; }
    void setState(ChatThreadState *state);
    QString replyToMessageId() const { return m_replyToMessageId; }
    void setReplyToMessageId(const QString &id);
    QString text() const { return QString::fromStdString(m_message->body.value_or("")); }
    bool canSend() const { return hasContent() && !m_busy; }
    bool busy() const { return m_busy; }
    QVariantList attachments() const { return m_attachmentViews; }
    bool showsAttachmentsHeading() const;
    QString attachmentsHeading() const;
    QVariantList contentAttachments() const;
    static bool showsAddContent();
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    QString submitLabel() const { return m_submitLabel; }
    void setSubmitLabel(const QString &label);

    /// The message being composed.
    const Message &message() const { return *m_message; }
    /// Hands finished messages to the caller instead of the thread state.
    void setOnSubmit(Submit submit) { m_onSubmit = std::move(submit); }
    void setMessageText(const QString &text);
    void addAttachment(const QString &localFile, const QString &kind);
    void addFileAttachment(const FileAttachment &attachment);
    void addContentAttachment(const ContentAttachment &content);
    /// Uploads and sends; settles when the message was handed on and written, or when nothing was sent.
    QFuture<void> submitMessage();

    /// The field's text changed by typing.
    Q_INVOKABLE void textEdited(const QString &text);
    /// A key-down in the field: Enter without Shift sends and is taken (no line break, even with nothing
    /// to send); everything else, and held keys, go to the field.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, bool autoRepeat);
    Q_INVOKABLE void submit() { (void)submitMessage(); }
    /// "images" or "video", as the attach menu's entries say.
    Q_INVOKABLE void chooseFiles(const QString &kind);
    /// "Add Content": the picked item of the content search joins the message's content attachments.
    Q_INVOKABLE void addContent();
    Q_INVOKABLE void removeAttachment(int index);
    Q_INVOKABLE void removeContentAttachment(int index);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void stateChanged();
    void replyToMessageIdChanged();
    void textReset();
    void contentChanged();
    void busyChanged();
    void labelsChanged();
    /// A message was handed on and written.
    void sent();

private:
    bool hasContent() const;
    void initMessage();
    void rebuildAttachmentViews();
    void setBusy(bool busy);
    /// Uploads the pending files from position `next` on, one after another.
    QFuture<void> uploadFrom(std::shared_ptr<std::vector<size_t>> pending, size_t next, std::shared_ptr<UploadProgress> progress);

    QPointer<ChatThreadState> m_state;
    QString m_replyToMessageId;
    std::optional<Message> m_message;
    QVariantList m_attachmentViews;
    QString m_hint;
    QString m_submitLabel;
    Submit m_onSubmit;
    bool m_busy = false;
};

} // namespace movara
