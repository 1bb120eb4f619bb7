#include "components/pages/admin-dashboard-page/admin-ai-conversations-list.list-model.h"

#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "components/shared/lists/time-ago.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <QStringList>

namespace movara::admin {

namespace {

QDateTime momentOf(const AiConversationLog::Date &date)
{
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count());
}

} // namespace

AdminAiConversationsListModel::AdminAiConversationsListModel(Services services, QObject *parent)
    : AdminPagedListModel(parent), m_services(std::move(services))
{
    setUserLookup(m_services.getUser);
    loadMore();
}

int AdminAiConversationsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_logs.size());
}

QHash<int, QByteArray> AdminAiConversationsListModel::roleNames() const
{
    return {{AvatarUrlRole, "avatarUrl"}, {AssistantRole, "assistant"}, {DetailsRole, "details"},
            {IdentityRole, "identity"},   {TimeAgoRole, "timeAgo"},     {CostRole, "cost"}};
}

QVariant AdminAiConversationsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_logs.size()))
        return {};
    const AiConversationLog &log = m_logs[size_t(index.row())];
    const User *user = knownUser(log.userId());
    switch (role) {
    case AvatarUrlRole:
        return QString::fromStdString(user && user->userImageUrl ? *user->userImageUrl : m_services.defaultAvatarUrl);
    case AssistantRole:
        return log.assistantName() ? QString::fromStdString(*log.assistantName()) : adminText(QStringLiteral("aiAssistant"));
    case DetailsRole: {
        QStringList parts;
        for (const auto &part : {log.provider(), log.model()})
            if (part)
                parts << QString::fromStdString(*part);
        parts << turnCountText(log.turnCount());
        return parts.join(QStringLiteral(" \u00b7 "));
    }
    case IdentityRole: {
        QString identity = QString::fromStdString(
            user && user->email ? *user->email : user && user->username ? *user->username : log.userId().value_or("-"));
        if (const auto organization = log.organizationId())
            identity += QStringLiteral("  \u00b7  org: ") + QString::fromStdString(*organization);
        return identity;
    }
    case TimeAgoRole: {
        const auto moment = log.updatedAt() ? log.updatedAt() : log.createdAt();
        return moment ? formatTimeAgo(m_services.now().toMSecsSinceEpoch(), momentOf(*moment).toMSecsSinceEpoch()) : QString();
    }
    case CostRole:
        return costSummary(log).value_or(QString());
    default:
        return {};
    }
}

QFuture<AdminPagedListModel::Page> AdminAiConversationsListModel::fetchPage()
{
    // The next page starts after the last document itself, not after its "updatedAt" alone, so that logs
    // updated in the same instant are neither skipped nor repeated.
    return m_services.fetchLogs(m_lastDocument).then([this](const LogPage &page) {
        return Page{int(page.logs.size()), [this, page] {
                        if (page.logs.empty())
                            return;
                        beginInsertRows({}, int(m_logs.size()), int(m_logs.size() + page.logs.size()) - 1);
                        m_logs.insert(m_logs.end(), page.logs.begin(), page.logs.end());
                        endInsertRows();
                        if (page.lastDocument)
                            m_lastDocument = page.lastDocument;
                        for (const AiConversationLog &log : page.logs)
                            lookUpUser(log.userId());
                    }};
    });
}

QString AdminAiConversationsListModel::allLoadedText() const
{
    return currentTree().app()->adminDashboard()->lists()->loadedAllConversations(double(m_logs.size()));
}

void AdminAiConversationsListModel::openClient(int row)
{
    if (row >= 0 && row < int(m_logs.size()))
        if (const auto userId = m_logs[size_t(row)].userId())
            m_services.openClient(*userId);
}

void AdminAiConversationsListModel::openDetail(int row)
{
    if (row >= 0 && row < int(m_logs.size()))
        m_services.openDetail(m_logs[size_t(row)]);
}

} // namespace movara::admin
