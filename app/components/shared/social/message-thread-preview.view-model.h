#pragma once

#include "components/shared/social/messaging.singleton.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

/// One thread's row: the partner's name and picture, the last update, the latest message (after "You: "
/// for the user's own), the unread count and the administrators' read receipt. Reads the thread, its latest
/// message and its unread messages again on every change of the threads; the partner once per uid.
class MessageThreadPreviewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The cached thread shown; with findByPartner the thread shared with the partner instead.
    Q_PROPERTY(QString threadId READ threadId WRITE setThreadId NOTIFY threadIdChanged)
    Q_PROPERTY(QString partnerUid READ partnerUid WRITE setPartnerUid NOTIFY partnerUidChanged)
    /// Finds (or prepares) the thread shared with the partner, as the preview cards do.
    Q_PROPERTY(bool findByPartner READ findByPartner WRITE setFindByPartner NOTIFY threadIdChanged)
    /// While the thread or the partner is a placeholder the row shimmers.
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    Q_PROPERTY(QString partnerName READ partnerName NOTIFY changed)
    Q_PROPERTY(QString partnerImageUrl READ partnerImageUrl NOTIFY changed)
    /// Empty without a last update.
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool hasLatest READ hasLatest NOTIFY changed)
    /// "No messages yet" without a latest message; empty until the first read of it answers.
    Q_PROPERTY(QString latestText READ latestText NOTIFY changed)
    Q_PROPERTY(bool showsReceipt READ showsReceipt NOTIFY changed)
    Q_PROPERTY(bool receiptRead READ receiptRead NOTIFY changed)
    Q_PROPERTY(QString receiptTooltip READ receiptTooltip NOTIFY changed)
    /// 0 shows no badge.
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
public:
    explicit MessageThreadPreviewModel(QObject *parent = nullptr);

    QString threadId() const;
    void setThreadId(const QString &id);
    QString partnerUid() const { return QString::fromStdString(m_partnerUid); }
    void setPartnerUid(const QString &uid);
    bool findByPartner() const { return m_findByPartner; }
    void setFindByPartner(bool find);
    /// A thread given whole (the client page's, the set review's), kept as given.
    void setThread(const MessageThread &thread);
    /// What the default tap hands the chat page besides the thread.
    void setOpening(ChatOpening opening) { m_opening = std::move(opening); }

    bool isSkeleton() const;
    QString partnerName() const;
    QString partnerImageUrl() const;
    QString timeText() const;
    bool hasLatest() const { return m_latest.has_value(); }
    QString latestText() const;
    bool showsReceipt() const;
    bool receiptRead() const;
    QString receiptTooltip() const;
    int unreadCount() const { return m_unreadCount; }

    /// The default tap: the conversation over the whole window.
    Q_INVOKABLE void open();
    /// Reads the thread again; the model does so on every change of the threads.
    Q_INVOKABLE void reload();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void threadIdChanged();
    void partnerUidChanged();
    void changed();

private:
    void loadPartner();
    void loadThreadParts(const MessageThread &thread, int generation);

    std::string m_threadId;
    std::string m_partnerUid;
    bool m_findByPartner = false;
    bool m_givenThread = false;
    bool m_complete = false;
    std::optional<MessageThread> m_thread;
    std::optional<User> m_partner;
    std::optional<std::string> m_partnerLoadedFor;
    std::optional<Message> m_latest;
    bool m_latestAnswered = false;
    int m_unreadCount = 0;
    /// Answers of an older reading are dropped.
    int m_generation = 0;
    ChatOpening m_opening;
};

} // namespace movara
