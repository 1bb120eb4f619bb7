#pragma once

#include "components/content-cards/content-records.h"
#include "models/workout-category.model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The routines of one workout category, fetched once when the page is made, in the order of the
/// category's ids (ids without a routine left out). While they load, one placeholder per id, at most six.
class CategoryWorkoutsPageViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    /// The empty state's text; empty while there are routines or placeholders to show.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
public:
    using Fetch = std::function<QFuture<std::vector<std::shared_ptr<const Routine>>>(const std::vector<std::string> &ids)>;

    static constexpr int kMaxSkeletonRows = 6;
    enum Role { RoutineRole = Qt::UserRole + 1, ItemIdRole };

    CategoryWorkoutsPageViewModel(QString categoryName, std::vector<std::string> routineIds, Fetch fetch,
                                  QObject *parent = nullptr);
    /// A category known only by its identifier until the categories are read: placeholders meanwhile, then
    /// its routines; an unknown one says so.
    CategoryWorkoutsPageViewModel(QFuture<std::optional<WorkoutCategory>> category, std::string categoryId, Fetch fetch,
                                  QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString categoryName() const { return m_categoryName; }
    bool isLoading() const { return m_isLoading; }
    QString emptyText() const;
    const std::vector<std::shared_ptr<const Routine>> &routines() const { return m_routines; }

signals:
    void stateChanged();

private:
    void load(Fetch fetch);

    QString m_categoryName;
    /// The empty state of a category that is not known; empty otherwise.
    QString m_unknownText;
    std::vector<std::string> m_routineIds;
    std::vector<std::shared_ptr<const Routine>> m_routines;
    bool m_isLoading = false;
};

class PageCatalog;

namespace categoryworkouts {

/// Finds a category by its identifier among those held at this moment.
using CategoryLookup = std::function<std::optional<WorkoutCategory>(const std::string &categoryId)>;
/// Finds a category by its identifier once the categories are read.
using CategoryResolve = std::function<QFuture<std::optional<WorkoutCategory>>(const std::string &categoryId)>;

/// Adds the page of the category route: from a category card it has the card's name and ids; opened by its
/// path it reads them from the held categories, and, when these do not know it (not read yet, say, after a
/// start by link), from the categories once read; an unknown one says so on the page.
void addCategoryWorkoutsPage(PageCatalog &catalog, CategoryWorkoutsPageViewModel::Fetch fetch, CategoryLookup categories,
                             CategoryResolve resolve);

} // namespace categoryworkouts
} // namespace movara
