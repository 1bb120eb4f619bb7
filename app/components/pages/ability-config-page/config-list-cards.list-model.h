#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class ConfigListCardViewModel;

/// The cards a configuration list page shows: every card of the page, or those a query lets pass. A new
/// query removes and inserts only the rows that leave or come, so that the list keeps the cards of the rows
/// that stay instead of making them all again on each key.
class ConfigListCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A configuration list page fills its cards.")
public:
    enum Role { CardRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    /// The page's cards, all of them, in the list's order; none shows until `show`.
    void setCards(QList<ConfigListCardViewModel *> cards);
    /// Shows the cards at these indices of the page's cards, in increasing order.
    void show(const std::vector<int> &passing);
    /// The indices shown, in the list's order.
    const std::vector<int> &shown() const { return m_shown; }
    ConfigListCardViewModel *cardAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ConfigListCardViewModel *> m_cards;
    std::vector<int> m_shown;
};

} // namespace movara
