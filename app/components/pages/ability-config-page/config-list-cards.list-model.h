#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class ConfigListCardViewModel;

/// The cards a configuration list page shows: every card of the page, or those a query lets pass. A new
/// query removes and inserts only the rows that leave or come, so that the list keeps the cards of the rows
/// that stay instead of making them all again on each key. Where asked, a row that leaves hands its place to
/// a coming card of the same sections instead, from the top where a query shows the list, so that the list
/// shows the coming cards in the views it had already made rather than making them.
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
    /// Whether a leaving row takes a coming card of the same sections in its place (a change of its card).
    void setHandsOverRows(bool handsOver) { m_handsOver = handsOver; }
    /// The indices shown, in the list's order.
    const std::vector<int> &shown() const { return m_shown; }
    ConfigListCardViewModel *cardAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    /// What happens to the shown rows, from the top: a row keeps its card, goes, takes another card, or a
    /// card comes in a new row.
    struct Step {
        enum Kind { Keep, Remove, Insert, Replace } kind;
        int card;
    };
    std::vector<Step> keepingSteps(const std::vector<int> &passing) const;
    std::vector<Step> handOverSteps(const std::vector<int> &passing) const;
    bool canTake(int leaving, int coming) const;
    void apply(const std::vector<Step> &steps);

    QList<ConfigListCardViewModel *> m_cards;
    std::vector<int> m_shown;
    bool m_handsOver = false;
};

} // namespace movara
