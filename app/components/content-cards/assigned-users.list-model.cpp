#include "components/content-cards/assigned-users.list-model.h"

#include "components/content-cards/content-cards.singleton.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

AssignedUsersModel::AssignedUsersModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &AssignedUsersModel::userIdsChanged, this, &AssignedUsersModel::countsChanged);
    connect(this, &AssignedUsersModel::rowLimitChanged, this, &AssignedUsersModel::countsChanged);
    // Its texts speak the language of the moment, also one that arrived after the list was made.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &AssignedUsersModel::countsChanged);
}

void AssignedUsersModel::setUserIds(const QStringList &ids)
{
    // A set: the first of repeated ids counts.
    QStringList unique;
    for (const QString &id : ids)
        if (!unique.contains(id))
            unique.append(id);
    if (unique == m_userIds)
        return;
    m_userIds = unique;
    rebuild();
    emit userIdsChanged();
}

void AssignedUsersModel::setRowLimit(int limit)
{
    if (limit == m_rowLimit)
        return;
    m_rowLimit = limit;
    rebuild();
    emit rowLimitChanged();
}

int AssignedUsersModel::shownRows() const
{
    return m_rowLimit < 0 ? count() : std::min(count(), m_rowLimit);
}

QString AssignedUsersModel::moreText() const
{
    const int hidden = count() - shownRows();
    return hidden > 0 ? Texts::instance().app()->assignedUsers()->more(hidden) : QString();
}

QString AssignedUsersModel::headerText() const
{
    return Texts::instance().app()->assignedUsers()->header(count());
}

QString AssignedUsersModel::dialogTitle() const
{
    return Texts::instance().app()->assignedUsers()->dialogTitle(count());
}

void AssignedUsersModel::rebuild()
{
    const int generation = ++m_generation;
    beginResetModel();
    m_rows.clear();
    for (int i = 0; i < shownRows(); ++i)
        m_rows.push_back(Row{.uid = m_userIds[i]});
    endResetModel();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const std::string uid = m_rows[i].uid.toStdString();
        const auto settle = [this, generation, i](const std::optional<User> &user) {
            if (generation != m_generation)
                return;
            Row &row = m_rows[i];
            row.loading = false;
            row.found = user.has_value();
            row.name = user && user->username && !user->username->empty() ? QString::fromStdString(*user->username)
                     : user && user->email && !user->email->empty()       ? QString::fromStdString(*user->email)
                                                                           : QStringLiteral("Unknown");
            row.imageUrl = QString::fromStdString(user && user->userImageUrl ? *user->userImageUrl : services::defaultAvatarUrl());
            emit dataChanged(index(i), index(i));
        };
        whenDone(
            this, ContentCards::current().getUser(uid), settle,
            [settle, uid](const std::exception &error) {
                log().warning("User " + uid + " could not be loaded: " + error.what());
                settle(std::nullopt);
            });
    }
}

int AssignedUsersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AssignedUsersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case UidRole: return row.uid;
    case LoadingRole: return row.loading;
    case FoundRole: return row.found;
    case NameRole: return row.name;
    case ImageUrlRole: return row.imageUrl;
    // Every row but the one of the set's last id is followed by a divider.
    case ShowsDividerRole: return index.row() != count() - 1;
    default: return {};
    }
}

QHash<int, QByteArray> AssignedUsersModel::roleNames() const
{
    return {{UidRole, "uid"},   {LoadingRole, "loading"},   {FoundRole, "found"},
            {NameRole, "name"}, {ImageUrlRole, "imageUrl"}, {ShowsDividerRole, "showsDivider"}};
}

void AssignedUsersModel::edit()
{
    ContentCards::current().pickClients(m_userIds, [this, guard = QPointer<AssignedUsersModel>(this)](const QStringList &ids) {
        if (guard)
            emit changed(ids);
    });
}

void AssignedUsersModel::openClient(const QString &uid)
{
    ContentCards::current().openClient(uid);
}

} // namespace movara
