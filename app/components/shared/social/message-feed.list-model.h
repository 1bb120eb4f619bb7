#pragma once

#include "blocs/chat-thread.state.h"
#include "components/shared/social/row-sync.h"
#include "models/message.model.h"
#include "models/user.model.h"

#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {


/// The messages a thread feed shows, newest first for a list that grows upwards from its bottom edge: the
/// whole thread, one reply thread (its root, then the replies), or the submissions of one preset; with what
/// each message card shows ready to bind. Follows the page's thread state.
class MessageFeedModel : public social::SyncedListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(movara::ChatThreadState *state READ state WRITE setState NOTIFY stateChanged)
    /// The message whose reply thread is shown; empty for the whole thread.
    Q_PROPERTY(QString rootMessageId READ rootMessageId WRITE setRootMessageId NOTIFY rootMessageIdChanged)
    /// The preset whose submissions the feed may show instead.
    Q_PROPERTY(QString selectedPresetId READ selectedPresetId WRITE setSelectedPresetId NOTIFY selectedPresetIdChanged)
    /// The colour of the links in the bodies.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool showsPresetSwitch READ showsPresetSwitch NOTIFY headerChanged)
    Q_PROPERTY(QString presetSwitchText READ presetSwitchText NOTIFY headerChanged)
    Q_PROPERTY(bool showAllPresetSubmissions READ showAllPresetSubmissions WRITE setShowAllPresetSubmissions NOTIFY headerChanged)
public:
    enum ReferenceKind { NoReference, SetReference, WorkoutReference };
    Q_ENUM(ReferenceKind)
    enum Role {
        MessageIdRole = Qt::UserRole + 1,
        IsOwnRole,
        HasBodyRole,
        BodyHtmlRole,
        SendTimeRole,
        IsSelectedRole,
        AttachmentsRole,
        ContentAttachmentsRole,
        ReferenceKindRole,
        NotSentRole,
        ShowsRepliesRole,
        RepliesTextRole,
        UnreadRepliesRole,
        ReplyAvatarsRole,
        ShowsReceiptRole,
        ReceiptReadRole,
        ReceiptTooltipRole,
        UnreadByMeRole,
        BodyTextRole,
        BodyHasLinksRole,
        HasAttachmentsRole,
        HasContentAttachmentsRole,
        /// Whether the card shows anything but its plain body and its time: files, content, a reference, the
        /// not-sent mark, replies, the receipt, the focus outline or links in its body.
        ShowsPartsRole,
    };
    Q_ENUM(Role)

    explicit MessageFeedModel(QObject *parent = nullptr);
    ~MessageFeedModel() override;

    ChatThreadState *state() const { return m_state; }
    void setState(ChatThreadState *state);
    QString rootMessageId() const { return m_rootMessageId; }
    void setRootMessageId(const QString &id);
    QString selectedPresetId() const { return m_selectedPresetId; }
    void setSelectedPresetId(const QString &id);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    int count() const { return static_cast<int>(m_rows.size()); }
    bool showsPresetSwitch() const;
    QString presetSwitchText() const;
    bool showAllPresetSubmissions() const;
    void setShowAllPresetSubmissions(bool show);

    /// The message shown in a row; none outside the rows.
    std::optional<Message> messageAt(int row) const;

    /// A row's card is made: near the earliest message of the whole thread, the earlier page is read, so that
    /// it is there before the user scrolls to it.
    Q_INVOKABLE void rowMade(int row);
    /// How close to the earliest row a card starts the read of the earlier page.
    static constexpr int kEarlierPageAhead = 10;

    /// After a message's card was drawn: marks it read by the signed-in user.
    Q_INVOKABLE void markRead(const QString &messageId);
    /// Marks the message read once the frame that drew its card is over (markRead then), each card's own however
    /// many are drawn in one frame.
    Q_INVOKABLE void markReadSoon(const QString &messageId);
    /// The replies row of a card: the set's review for a set submission, the workout's discussion for a
    /// workout message.
    Q_INVOKABLE void openReplies(int row);
    Q_INVOKABLE void openLink(const QString &address);
    Q_INVOKABLE static double cardWidth(double rowWidth);

    /// Builds the rows again from the state; the model does so on every change of the state.
    void rebuild();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void stateChanged();
    void rootMessageIdChanged();
    void selectedPresetIdChanged();
    void linkColorChanged();
    void countChanged();
    void headerChanged();

private:
    struct Row {
        /// Shared with the thread's state: a feed of thousands of messages copies none of them.
        ChatThreadState::MessagePtr message;
        /// Made on first use.
        mutable std::optional<QString> bodyHtml;
    };
    /// The body with its addresses as links, made on first use.
    const QString &bodyHtmlOf(const Row &row) const;
    bool bodyHasLinks(const Row &row) const;

    std::vector<ChatThreadState::MessagePtr> shownMessages() const;
    QVariantList attachmentsOf(const Message &message) const;
    QStringList replyAvatarsOf(const Message &message) const;
    int unreadRepliesOf(const Message &message) const;
    bool isFocused(const Message &message) const;
    bool hasAttachments(const Message &message) const;
    static bool hasContentAttachments(const Message &message);
    static ReferenceKind referenceKindOf(const Message &message);
    bool showsReplies(const Message &message) const;
    bool showsParts(const Row &row) const;

    QPointer<ChatThreadState> m_state;
    QMetaObject::Connection m_stateConnection;
    QString m_rootMessageId;
    QString m_selectedPresetId;
    QColor m_linkColor{0x21, 0x96, 0xF3};
    bool m_complete = false;
    std::vector<Row> m_rows;
    /// The attachment views of each message, made on first use and kept while the model lives.
    mutable std::map<std::string, QVariantList> m_attachments;
    /// Reply senders by uid: none while loading or missing.
    mutable std::map<std::string, std::optional<User>> m_users;
};

} // namespace movara
