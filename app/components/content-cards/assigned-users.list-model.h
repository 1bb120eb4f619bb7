#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The users of an assignment as the avatar row and the assigned-users list show them: the first
/// rowLimit ids in their order, each loaded through the users holder, with the texts around them.
class AssignedUsersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList userIds READ userIds WRITE setUserIds NOTIFY userIdsChanged)
    /// The most rows; negative for all.
    Q_PROPERTY(int rowLimit READ rowLimit WRITE setRowLimit NOTIFY rowLimitChanged)
    Q_PROPERTY(int count READ count NOTIFY userIdsChanged)
    /// "... n more" for the ids beyond the rows; empty when every id has a row.
    Q_PROPERTY(QString moreText READ moreText NOTIFY countsChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY countsChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY countsChanged)
public:
    enum Role { UidRole = Qt::UserRole + 1, LoadingRole, FoundRole, NameRole, ImageUrlRole, ShowsDividerRole };
    Q_ENUM(Role)

    explicit AssignedUsersModel(QObject *parent = nullptr);

    QStringList userIds() const { return m_userIds; }
    void setUserIds(const QStringList &ids);
    int rowLimit() const { return m_rowLimit; }
    void setRowLimit(int limit);
    int count() const { return static_cast<int>(m_userIds.size()); }
    QString moreText() const;
    QString headerText() const;
    QString dialogTitle() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Opens the client picker with the current ids; `changed` carries the confirmed choice.
    Q_INVOKABLE void edit();
    Q_INVOKABLE void openClient(const QString &uid);

signals:
    void userIdsChanged();
    void rowLimitChanged();
    void countsChanged();
    void changed(const QStringList &userIds);

private:
    struct Row {
        QString uid;
        bool loading = true;
        bool found = false;
        QString name;
        QString imageUrl;
    };
    void rebuild();
    int shownRows() const;

    QStringList m_userIds;
    int m_rowLimit = -1;
    std::vector<Row> m_rows;
    /// Answers of an earlier set of ids are dropped.
    int m_generation = 0;
};

} // namespace movara
