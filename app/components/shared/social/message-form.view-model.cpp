#include "components/shared/social/message-form.view-model.h"

#include "blocs/chat-thread.state.h"
#include "components/shared/attachments/attachment.view-model.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/messaging.singleton.h"
#include "components/shared/social/social-texts.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

MessageFormViewModel::MessageFormViewModel(QObject *parent)
    : QObject(parent), m_hint(SocialText::messageReply()), m_submitLabel(SocialText::send())
{
    initMessage();
}

MessageFormViewModel::~MessageFormViewModel() = default;

void MessageFormViewModel::componentComplete()
{
    // The reply target known once the view is complete belongs to the first message.
    if (!hasContent())
        initMessage();
}

void MessageFormViewModel::setState(ChatThreadState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void MessageFormViewModel::setReplyToMessageId(const QString &id)
{
    if (id == m_replyToMessageId)
        return;
    // Applies from the next message on, as the message being written keeps what it was started with.
    m_replyToMessageId = id;
    emit replyToMessageIdChanged();
}

void MessageFormViewModel::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit labelsChanged();
}

void MessageFormViewModel::setSubmitLabel(const QString &label)
{
    if (label == m_submitLabel)
        return;
    m_submitLabel = label;
    emit labelsChanged();
}

void MessageFormViewModel::initMessage()
{
    const std::optional<std::string> uid = Messaging::current().signedInUid();
    MessageContent content;
    if (!m_replyToMessageId.isEmpty())
        content.replyToMessageId = m_replyToMessageId.toStdString();
    content.attachments = std::vector<FileAttachment>();
    m_message.emplace(uid.value_or(""), content);
    rebuildAttachmentViews();
    emit textReset();
    emit contentChanged();
}

bool MessageFormViewModel::hasContent() const
{
    // A single space counts: the text is sent as it was typed.
    return (m_message->body && !m_message->body->empty()) || (m_message->attachments && !m_message->attachments->empty()) ||
           (m_message->contentAttachments && !m_message->contentAttachments->empty());
}

bool MessageFormViewModel::showsAttachmentsHeading() const
{
    return m_message->attachments && m_message->attachments->size() > 1;
}

QString MessageFormViewModel::attachmentsHeading() const
{
    const size_t count = m_message->attachments ? m_message->attachments->size() : 0;
    return SocialText::attachmentsOpen() + QString::number(count) + SocialText::attachmentsClose();
}

QVariantList MessageFormViewModel::contentAttachments() const
{
    QVariantList items;
    for (const ContentAttachment &content : m_message->contentAttachments.value_or(std::vector<ContentAttachment>{}))
        items.push_back(social::contentAttachmentView(content));
    return items;
}

void MessageFormViewModel::rebuildAttachmentViews()
{
    for (const QVariant &view : std::as_const(m_attachmentViews))
        if (QObject *object = view.value<QObject *>())
            object->deleteLater();
    m_attachmentViews.clear();
    for (const FileAttachment &attachment : m_message->attachments.value_or(std::vector<FileAttachment>{})) {
        auto *view = new AttachmentModel(this);
        view->setAttachment(attachment);
        m_attachmentViews.push_back(QVariant::fromValue<QObject *>(view));
    }
}

void MessageFormViewModel::textEdited(const QString &text)
{
    const bool hadText = m_message->body && !m_message->body->empty();
    m_message->body = text.toStdString();
    // Typing only matters to the view when the text starts or stops being empty (the send button).
    if (hadText != !text.isEmpty())
        emit contentChanged();
}

bool MessageFormViewModel::keyPressed(int key, int modifiers, bool autoRepeat)
{
    if (autoRepeat || (key != Qt::Key_Return && key != Qt::Key_Enter) || (modifiers & Qt::ShiftModifier))
        return false;
    submit();
    return true;
}

void MessageFormViewModel::setMessageText(const QString &text)
{
    m_message->body = text.toStdString();
    emit textReset();
    emit contentChanged();
}

void MessageFormViewModel::addAttachment(const QString &localFile, const QString &kind)
{
    addFileAttachment(FileAttachment::fromLocalFile(localFile.toStdString(), kind.toStdString()));
}

void MessageFormViewModel::addFileAttachment(const FileAttachment &attachment)
{
    if (!m_message->attachments)
        m_message->attachments.emplace();
    m_message->attachments->push_back(attachment);
    rebuildAttachmentViews();
    emit contentChanged();
}

bool MessageFormViewModel::showsAddContent()
{
    const Messaging::Services &services = Messaging::current().services();
    return services.isCoachingPlatform && bool(services.pickContent);
}

void MessageFormViewModel::addContent()
{
    const Messaging::Services &services = Messaging::current().services();
    if (m_busy || !services.pickContent)
        return;
    whenDone(this, services.pickContent(), [this](const std::optional<ContentAttachment> &picked) {
        if (picked)
            addContentAttachment(*picked);
    }, [](const std::exception &error) { log().warning(std::string("No content was attached: ") + error.what()); });
}

void MessageFormViewModel::addContentAttachment(const ContentAttachment &content)
{
    if (!m_message->contentAttachments)
        m_message->contentAttachments.emplace();
    m_message->contentAttachments->push_back(content);
    emit contentChanged();
}

void MessageFormViewModel::removeAttachment(int index)
{
    if (m_busy || !m_message->attachments || index < 0 || index >= static_cast<int>(m_message->attachments->size()))
        return;
    m_message->attachments->erase(m_message->attachments->begin() + index);
    rebuildAttachmentViews();
    emit contentChanged();
}

void MessageFormViewModel::removeContentAttachment(int index)
{
    if (m_busy || !m_message->contentAttachments || index < 0 ||
        index >= static_cast<int>(m_message->contentAttachments->size()))
        return;
    m_message->contentAttachments->erase(m_message->contentAttachments->begin() + index);
    emit contentChanged();
}

void MessageFormViewModel::chooseFiles(const QString &kind)
{
    const Messaging::Services &services = Messaging::current().services();
    const auto failed = [](const std::exception &error) {
        Messaging::current().showError(SocialText::fileSelectionFailed(),
                                       SocialText::failedToSelectFiles() + QString::fromUtf8(error.what()));
    };
    if (kind == QLatin1String("images") && services.pickImages) {
        whenDone(this, failedOnThrow([&] { return services.pickImages(); }),
                 [this](const std::vector<std::string> &paths) {
                     for (const std::string &path : paths)
                         addAttachment(QString::fromStdString(path), QStringLiteral("image"));
                 },
                 failed);
    } else if (kind == QLatin1String("video") && services.pickVideo) {
        whenDone(this, failedOnThrow([&] { return services.pickVideo(); }),
                 [this](const std::optional<std::string> &path) {
                     if (path)
                         addAttachment(QString::fromStdString(*path), QStringLiteral("video"));
                 },
                 failed);
    }
}

void MessageFormViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
    emit contentChanged();
}

QFuture<void> MessageFormViewModel::uploadFrom(std::shared_ptr<std::vector<size_t>> pending, size_t next,
                                               std::shared_ptr<UploadProgress> progress)
{
    if (next >= pending->size())
        return QtFuture::makeReadyFuture();
    const Messaging::Services &services = Messaging::current().services();
    const size_t at = (*pending)[next];
    FileAttachment &file = (*m_message->attachments)[at];
    if (!file.hasLocalFile())
        return uploadFrom(pending, next + 1, progress);
    if (!services.upload)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::logic_error("No uploads here")));
    file.isUploading = true;
    rebuildAttachmentViews();
    emit contentChanged();
    auto uploading = std::make_shared<FileAttachment>(file);
    const double count = static_cast<double>(pending->size());
    const auto onProgress = [progress, next, count](double fraction) {
        if (progress && progress->setValue)
            progress->setValue((static_cast<double>(next) + fraction) / count);
    };
    return chainFor<void>(this, failedOnThrow([&] { return services.upload(uploading, onProgress); }),
                          [this, pending, next, progress, at, uploading] {
                              // The uploaded copy carries the addresses; it replaces the picked file.
                              FileAttachment done = *uploading;
                              done.isUploading = false;
                              (*m_message->attachments)[at] = done;
                              rebuildAttachmentViews();
                              emit contentChanged();
                              return uploadFrom(pending, next + 1, progress);
                          });
}

QFuture<void> MessageFormViewModel::submitMessage()
{
    if (!hasContent() || m_busy)
        return QtFuture::makeReadyFuture();
    setBusy(true);
    auto pending = std::make_shared<std::vector<size_t>>();
    for (size_t i = 0; m_message->attachments && i < m_message->attachments->size(); ++i) {
        const FileAttachment &file = (*m_message->attachments)[i];
        if (file.hasLocalFile() && !file.isUploaded)
            pending->push_back(i);
    }
    std::shared_ptr<UploadProgress> progress;
    const Messaging::Services &services = Messaging::current().services();
    if (!pending->empty() && services.showUploadProgress)
        progress = std::make_shared<UploadProgress>(services.showUploadProgress(SocialText::uploadingFiles()));
    const auto closeProgress = [progress] {
        if (progress && progress->close)
            progress->close();
    };

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> settledFuture = promise->future();
    const auto finish = [this, promise](bool handedOn) {
        setBusy(false);
        promise->finish();
        if (handedOn)
            emit sent();
    };
    whenDone(this, uploadFrom(pending, 0, progress),
             [this, closeProgress, finish] {
                 closeProgress();
                 const Message message = *m_message;
                 QFuture<void> handedOn =
                     m_onSubmit ? failedOnThrow([&] { return m_onSubmit(message); })
                     : m_state  ? m_state->sendMessage(message)
                                : QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::logic_error("No thread to send in")));
                 whenDone(this, handedOn,
                          [this, finish] {
                              initMessage();
                              finish(true);
                          },
                          [finish](const std::exception &error) {
                              // Everything stays in the composer, so that sending again sends the same message.
                              log().severe(std::string("Error sending message ") + error.what());
                              Messaging::current().showError({}, {}, QString::fromUtf8(error.what()));
                              finish(false);
                          });
             },
             [this, closeProgress, finish](const std::exception &error) {
                 log().warning(std::string("A message's file was not uploaded: ") + error.what());
                 closeProgress();
                 // A file whose upload failed is no longer uploading, so its thumbnail can be removed again.
                 if (m_message->attachments)
                     for (FileAttachment &file : *m_message->attachments)
                         file.isUploading = false;
                 rebuildAttachmentViews();
                 emit contentChanged();
                 Messaging::current().showError(SocialText::uploadFailed(), SocialText::failedToUploadFiles());
                 finish(false);
             });
    return settledFuture;
}

} // namespace movara
