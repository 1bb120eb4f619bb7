#pragma once

#include "models/post-comment.model.h"
#include "models/user.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A post's loaded comments as cards, each with its commenter once loaded.
class CommentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The post page makes its comment list.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { CommentRole = Qt::UserRole + 1 };

    struct Services {
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<std::optional<std::string>()> uid;
    };

    explicit CommentListModel(Services services, QObject *parent = nullptr);

    void setComments(std::vector<PostComment> comments);
    void append(const std::vector<PostComment> &comments);
    void removeAt(int row);
    /// Puts the comment in place of the one with its id; nothing when that one is not listed.
    void replace(const PostComment &comment);
    const std::vector<PostComment> &comments() const { return m_comments; }
    const PostComment *commentAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void load(const PostComment &comment);

    Services m_services;
    std::vector<PostComment> m_comments;
    std::map<std::string, std::optional<User>> m_authors;
};

} // namespace movara
