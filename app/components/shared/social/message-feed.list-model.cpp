#include "components/shared/social/message-feed.list-model.h"

#include "blocs/chat-thread.state.h"
#include "components/shared/attachments/attachment.view-model.h"
#include "components/shared/social/message-references.h"
#include "components/shared/social/message-rules.h"
#include "components/shared/social/messaging.singleton.h"
#include "components/shared/social/social-texts.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

bool feedHasReader(const Message &message, const std::optional<std::string> &uid)
{
    const auto &readers = message.readByUids();
    return uid && std::find(readers.begin(), readers.end(), *uid) != readers.end();
}

} // namespace

MessageFeedModel::MessageFeedModel(QObject *parent) : SyncedListModel(parent)
{
    connect(&Messaging::current(), &Messaging::accountChanged, this, [this] {
        if (!m_rows.empty())
            emit dataChanged(index(0), index(count() - 1));
    });
}

MessageFeedModel::~MessageFeedModel() = default;

void MessageFeedModel::setState(ChatThreadState *state)
{
    if (state == m_state)
        return;
    disconnect(m_stateConnection);
    m_state = state;
    if (state)
        m_stateConnection = connect(state, &ChatThreadState::changed, this, &MessageFeedModel::rebuild);
    emit stateChanged();
    if (m_complete)
        rebuild();
}

void MessageFeedModel::setRootMessageId(const QString &id)
{
    if (id == m_rootMessageId)
        return;
    m_rootMessageId = id;
    emit rootMessageIdChanged();
    if (m_complete)
        rebuild();
}

void MessageFeedModel::setSelectedPresetId(const QString &id)
{
    if (id == m_selectedPresetId)
        return;
    m_selectedPresetId = id;
    emit selectedPresetIdChanged();
    if (m_complete)
        rebuild();
}

void MessageFeedModel::setLinkColor(const QColor &color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    for (const Row &row : m_rows)
        row.bodyHtml.reset();
    emit linkColorChanged();
    if (!m_rows.empty())
        emit dataChanged(index(0), index(count() - 1), {BodyHtmlRole});
}

void MessageFeedModel::componentComplete()
{
    m_complete = true;
    rebuild();
}

std::vector<ChatThreadState::MessagePtr> MessageFeedModel::shownMessages() const
{
    if (!m_state)
        return {};
    if (!m_selectedPresetId.isEmpty() && m_state->showAllPresetSubmissions())
        return m_state->messagesForPreset(m_selectedPresetId.toStdString());
    if (m_rootMessageId.isEmpty())
        return m_state->groupedMessages();
    const std::string id = m_rootMessageId.toStdString();
    const auto &top = m_state->groupedMessages();
    const auto found = std::find_if(top.begin(), top.end(), [&id](const ChatThreadState::MessagePtr &message) { return message->id == id; });
    ChatThreadState::MessagePtr root = found != top.end() ? *found : m_state->messageById(id);
    if (!root && m_state->focusedMessage() && m_state->focusedMessage()->id == id)
        root = std::make_shared<const Message>(*m_state->focusedMessage());
    if (!root)
        return {};
    std::vector<ChatThreadState::MessagePtr> shown{root};
    if (root->childMessages) {
        for (const Message &reply : *root->childMessages)
            shown.push_back(std::make_shared<const Message>(reply));
    }
    return shown;
}

void MessageFeedModel::rebuild()
{
    std::vector<ChatThreadState::MessagePtr> shown = shownMessages();
    std::vector<Row> fresh;
    fresh.reserve(shown.size());
    // Newest first: the list lays its first row at the bottom edge.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        fresh.push_back(Row{std::move(*it), std::nullopt});
    const int before = count();
    social::syncRows(*this, m_rows, std::move(fresh), [](const Row &row) { return row.message->id; },
                     [](Row &kept, Row &&row) {
                         if (kept.message->body != row.message->body)
                             kept.bodyHtml.reset();
                         kept.message = std::move(row.message);
                     });
    // Read marks, replies and loaded references change rows in place.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(count() - 1));
    if (count() != before)
        emit countChanged();
    emit headerChanged();
}

bool MessageFeedModel::showsPresetSwitch() const
{
    return m_state && m_state->focusedMessage() && m_state->focusedMessage()->referencingPresetId &&
           m_state->selectedPresetId();
}

QString MessageFeedModel::presetSwitchText() const
{
    QString name = SocialText::exercise();
    if (m_state && m_state->initialExercise())
        name = QString::fromStdString(m_state->initialExercise()->localizedName());
    return SocialText::showAll() + name + SocialText::submissions();
}

bool MessageFeedModel::showAllPresetSubmissions() const
{
    return m_state && m_state->showAllPresetSubmissions();
}

void MessageFeedModel::setShowAllPresetSubmissions(bool show)
{
    if (m_state)
        m_state->setShowAllPresetSubmissions(show);
}

std::optional<Message> MessageFeedModel::messageAt(int row) const
{
    if (row < 0 || row >= count())
        return std::nullopt;
    return *m_rows[static_cast<size_t>(row)].message;
}

void MessageFeedModel::markRead(const QString &messageId)
{
    if (!m_state)
        return;
    const std::string id = messageId.toStdString();
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&id](const Row &row) { return row.message->id == id; });
    if (found != m_rows.end())
        m_state->markMessageAsRead(*found->message);
}

void MessageFeedModel::rowMade(int row)
{
    // A reply thread and a preset's submissions are read whole; only the whole thread reads by pages.
    const bool wholeThread = m_rootMessageId.isEmpty() && !(!m_selectedPresetId.isEmpty() && showAllPresetSubmissions());
    if (m_state && wholeThread && row >= count() - kEarlierPageAhead)
        m_state->loadEarlierMessages();
}

void MessageFeedModel::markReadSoon(const QString &messageId)
{
    QMetaObject::invokeMethod(this, [this, messageId] { markRead(messageId); }, Qt::QueuedConnection);
}

void MessageFeedModel::openReplies(int row)
{
    if (!m_state || row < 0 || row >= count())
        return;
    const Message message = *m_rows[static_cast<size_t>(row)].message;
    if (message.referencingExerciseId) {
        const ChatThreadState::ExercisePtr entry =
            m_state->getExerciseEntryById(ChatThreadState::exerciseOwnerOf(message), *message.referencingExerciseId);
        const auto set = entry ? std::find_if(entry->sets.begin(), entry->sets.end(),
                                              [&message](const ExerciseSet &s) { return s.id && s.id == message.referencingSetId; })
                               : std::vector<ExerciseSet>::const_iterator{};
        if (entry && set != entry->sets.end()) {
            (void)openExerciseSetNotePage(m_state, entry, std::make_shared<const ExerciseSet>(*set), message);
            return;
        }
    }
    const WorkoutThread *workout = message.referenceWorkoutId ? m_state->workoutThread(*message.referenceWorkoutId) : nullptr;
    if (workout)
        m_state->openWorkoutPreview(message, *workout);
}

void MessageFeedModel::openLink(const QString &address)
{
    Messaging::current().openLink(address);
}

double MessageFeedModel::cardWidth(double rowWidth)
{
    return social::messageCardWidth(rowWidth);
}

bool MessageFeedModel::isFocused(const Message &message) const
{
    return m_state && m_state->focusedMessage() && m_state->focusedMessage()->id == message.id;
}

QVariantList MessageFeedModel::attachmentsOf(const Message &message) const
{
    if (!message.attachments || message.attachments->empty() || message.referencingSetId)
        return {};
    auto found = m_attachments.find(message.id);
    if (found == m_attachments.end()) {
        QVariantList views;
        for (const FileAttachment &attachment : *message.attachments) {
            auto *view = new AttachmentModel(const_cast<MessageFeedModel *>(this));
            view->setAttachment(attachment);
            views.push_back(QVariant::fromValue<QObject *>(view));
        }
        found = m_attachments.emplace(message.id, views).first;
    }
    return found->second;
}

QStringList MessageFeedModel::replyAvatarsOf(const Message &message) const
{
    QStringList avatars;
    if (!message.childMessages)
        return avatars;
    std::vector<std::string> senders;
    for (const Message &reply : *message.childMessages) {
        if (std::find(senders.begin(), senders.end(), reply.sendByUid) == senders.end())
            senders.push_back(reply.sendByUid);
    }
    for (const std::string &uid : senders) {
        auto known = m_users.find(uid);
        if (known == m_users.end()) {
            known = m_users.emplace(uid, std::nullopt).first;
            auto *self = const_cast<MessageFeedModel *>(this);
            // Asked for after this read: an answer at hand would change the rows while a view reads them.
            QMetaObject::invokeMethod(self, [self, uid] {
                whenDone(self, Messaging::current().getUser(uid),
                         [self, uid](const std::optional<User> &user) {
                             self->m_users[uid] = user;
                             if (!self->m_rows.empty())
                                 emit self->dataChanged(self->index(0), self->index(self->count() - 1), {ReplyAvatarsRole});
                         },
                         [](const std::exception &) {});
            }, Qt::QueuedConnection);
        }
        avatars.push_back(social::partnerImageUrl(known->second));
    }
    return avatars;
}

int MessageFeedModel::unreadRepliesOf(const Message &message) const
{
    if (!message.childMessages)
        return 0;
    const std::optional<std::string> uid = Messaging::current().signedInUid();
    return static_cast<int>(std::count_if(message.childMessages->begin(), message.childMessages->end(), [&uid](const Message &reply) {
        return reply.sendByUid != uid && !feedHasReader(reply, uid);
    }));
}

const QString &MessageFeedModel::bodyHtmlOf(const Row &row) const
{
    if (!row.bodyHtml)
        row.bodyHtml = social::bodyWithLinks(QString::fromStdString(row.message->body.value_or("")), m_linkColor);
    return *row.bodyHtml;
}

bool MessageFeedModel::bodyHasLinks(const Row &row) const
{
    // The body's own text is escaped: every tag in it is one of its links.
    return bodyHtmlOf(row).contains(QLatin1String("<a href="));
}

bool MessageFeedModel::hasAttachments(const Message &message) const
{
    // A set submission's files belong to its set card.
    return message.attachments && !message.attachments->empty() && !message.referencingSetId;
}

bool MessageFeedModel::hasContentAttachments(const Message &message)
{
    return message.contentAttachments && !message.contentAttachments->empty();
}

MessageFeedModel::ReferenceKind MessageFeedModel::referenceKindOf(const Message &message)
{
    if (message.isOriginalReferenceMessage != true)
        return NoReference;
    if (message.referencingExerciseId && message.referencingSetId)
        return SetReference;
    return message.referenceWorkoutId ? WorkoutReference : NoReference;
}

bool MessageFeedModel::showsReplies(const Message &message) const
{
    return message.childMessages && !message.childMessages->empty() && !isFocused(message);
}

bool MessageFeedModel::showsParts(const Row &row) const
{
    const Message &message = *row.message;
    return hasAttachments(message) || hasContentAttachments(message) || referenceKindOf(message) != NoReference ||
           message.notSent || showsReplies(message) || Messaging::current().isAdmin() || isFocused(message) ||
           (message.body && !message.body->empty() && bodyHasLinks(row));
}

int MessageFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MessageFeedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    const Message &message = *row.message;
    const Messaging &messaging = Messaging::current();
    switch (role) {
    case MessageIdRole:
        return QString::fromStdString(message.id);
    case IsOwnRole:
        return messaging.signedInUid() == message.sendByUid;
    case HasBodyRole:
        return message.body && !message.body->empty();
    case BodyHtmlRole:
        return bodyHtmlOf(row);
    case BodyTextRole:
        return QString::fromStdString(message.body.value_or(""));
    case BodyHasLinksRole:
        return bodyHasLinks(row);
    case SendTimeRole:
        return social::chatTime(message.sendAt);
    case IsSelectedRole:
        return isFocused(message);
    case AttachmentsRole:
        return attachmentsOf(message);
    case HasAttachmentsRole:
        return hasAttachments(message);
    case HasContentAttachmentsRole:
        return hasContentAttachments(message);
    case ContentAttachmentsRole: {
        QVariantList items;
        for (const ContentAttachment &content : message.contentAttachments.value_or(std::vector<ContentAttachment>{}))
            items.push_back(social::contentAttachmentView(content));
        return items;
    }
    case ReferenceKindRole:
        return referenceKindOf(message);
    case NotSentRole:
        return message.notSent;
    case ShowsRepliesRole:
        return showsReplies(message);
    case RepliesTextRole:
        return QString::number(message.childMessages ? message.childMessages->size() : 0) + SocialText::replies();
    case UnreadRepliesRole:
        return unreadRepliesOf(message);
    case ReplyAvatarsRole:
        return replyAvatarsOf(message);
    case ShowsReceiptRole:
        return messaging.isAdmin();
    case ReceiptReadRole:
        return social::readReceipt(message).read;
    case ReceiptTooltipRole:
        return social::readReceipt(message).tooltip;
    case ShowsPartsRole:
        return showsParts(row);
    case UnreadByMeRole: {
        const std::optional<std::string> uid = messaging.signedInUid();
        return uid && message.sendByUid != *uid && !feedHasReader(message, uid);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageFeedModel::roleNames() const
{
    return {{MessageIdRole, "messageId"},
            {IsOwnRole, "isOwn"},
            {HasBodyRole, "hasBody"},
            {BodyHtmlRole, "bodyHtml"},
            {SendTimeRole, "sendTimeText"},
            {IsSelectedRole, "isSelected"},
            {AttachmentsRole, "attachments"},
            {ContentAttachmentsRole, "contentAttachments"},
            {ReferenceKindRole, "referenceKind"},
            {NotSentRole, "notSent"},
            {ShowsRepliesRole, "showsReplies"},
            {RepliesTextRole, "repliesText"},
            {UnreadRepliesRole, "unreadReplies"},
            {ReplyAvatarsRole, "replyAvatars"},
            {ShowsReceiptRole, "showsReceipt"},
            {ReceiptReadRole, "receiptRead"},
            {ReceiptTooltipRole, "receiptTooltip"},
            {UnreadByMeRole, "unreadByMe"},
            {BodyTextRole, "bodyText"},
            {BodyHasLinksRole, "bodyHasLinks"},
            {HasAttachmentsRole, "hasAttachments"},
            {HasContentAttachmentsRole, "hasContentAttachments"},
            {ShowsPartsRole, "showsParts"}};
}

} // namespace movara
