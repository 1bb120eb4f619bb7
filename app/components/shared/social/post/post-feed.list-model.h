#pragma once

#include "models/content/program/program.model.h"
#include "models/post.model.h"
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

/// The posts of a feed as cards, each with its author and linked program once they have loaded.
class PostFeedModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A feed's page makes its list.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { PostRole = Qt::UserRole + 1, PostIdRole };

    struct Services {
        std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;
        std::function<QFuture<std::optional<Program>>(const std::string &id)> getProgram;
    };

    explicit PostFeedModel(Services services, QObject *parent = nullptr);

    /// Takes the posts to show: when they continue the shown ones (the same posts first, as after a further
    /// page) only the new and changed rows are told, so that the cards already made stay; any other list
    /// makes the cards anew. A post keeps the author and program already loaded for it. The first
    /// `unchangedRows` posts are known to be the shown ones as they are (their source says so after a page
    /// added at the end): they are not compared, so that paging through a long feed stays linear.
    void setPosts(const std::vector<Post> &posts, size_t unchangedRows = 0);
    const std::vector<Post> &posts() const { return m_posts; }
    const Post *postAt(int row) const;
    std::optional<User> authorOf(const Post &post) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void load(const Post &post);
    void refreshRowsOf(const std::function<bool(const Post &)> &matches);

    Services m_services;
    std::vector<Post> m_posts;
    /// Looked up once per uid or program id; none stands for a lookup that found nothing.
    std::map<std::string, std::optional<User>> m_authors;
    std::map<std::string, std::optional<Program>> m_programs;
};

} // namespace movara
