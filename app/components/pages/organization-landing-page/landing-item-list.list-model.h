#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara::landing {

/// The cards of a list editor: one row per item of the section, in list order. A row's delegate lives as
/// long as its item, so removing an earlier item never hands a card's fields to another item.
class LandingItemListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ItemRole = Qt::UserRole + 1, HeadingRole };

    /// The row's values ("item") and its card heading, asked for whenever a view reads them.
    LandingItemListModel(std::function<int()> count, std::function<QVariantMap(int row)> item,
                         std::function<QString(int row)> heading, QObject *parent = nullptr);

    int count() const { return m_count(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Runs the change that appends one item at the end.
    void append(const std::function<void()> &change);
    /// Runs the change that removes the item at the row; the rows after it get their new headings.
    void remove(int row, const std::function<void()> &change);
    /// The row's values changed other than by typing into its own fields.
    void rowChanged(int row);

signals:
    void countChanged();

private:
    std::function<int()> m_count;
    std::function<QVariantMap(int)> m_item;
    std::function<QString(int)> m_heading;
};

} // namespace movara::landing
