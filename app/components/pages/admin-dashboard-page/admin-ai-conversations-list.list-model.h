#pragma once

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/pages/admin-dashboard-page/admin-paged-list.list-model.h"
#include "models/ai-conversation-log.model.h"
#include "sdk/document-snapshot.h"

#include <QDateTime>

namespace movara::admin {

/// The "AI Conversations" tab: the logged assistant conversations of everybody, latest activity first.
class AdminAiConversationsListModel : public AdminPagedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The console builds its lists")
public:
    enum Role { AvatarUrlRole = Qt::UserRole + 1, AssistantRole, DetailsRole, IdentityRole, TimeAgoRole, CostRole };

    struct LogPage {
        std::vector<AiConversationLog> logs;
        /// The page's last document; none for an empty page.
        std::optional<DocumentSnapshot> lastDocument;
    };

    struct Services {
        /// The page after the document (the first page without one), by "updatedAt" descending.
        std::function<QFuture<LogPage>(const std::optional<DocumentSnapshot> &after)> fetchLogs;
        GetUser getUser;
        std::function<QDateTime()> now;
        std::function<void(const std::string &userId)> openClient;
        std::function<void(const AiConversationLog &log)> openDetail;
        std::string defaultAvatarUrl;
    };

    explicit AdminAiConversationsListModel(Services services, QObject *parent = nullptr);

    QString title() const override { return adminText(QStringLiteral("lists.recentAiConversations")); }
    QString emptyText() const override { return adminText(QStringLiteral("lists.noConversations")); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void openClient(int row);
    Q_INVOKABLE void openDetail(int row);

protected:
    QFuture<Page> fetchPage() override;
    int loadedCount() const override { return int(m_logs.size()); }
    QString allLoadedText() const override;
    QString errorStateMessage(const QString &error) const override { return QStringLiteral("Failed to load: ") + error; }
    std::string logName() const override { return "AdminAiConversationsList"; }

private:
    Services m_services;
    std::vector<AiConversationLog> m_logs;
    std::optional<DocumentSnapshot> m_lastDocument;
};

} // namespace movara::admin
