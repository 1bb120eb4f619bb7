#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// One day's components as the builder shows them: a chip per component, in the day's order. A new list
/// arrives as the rows removed and inserted between the old and the new one, so that a view remakes only
/// the chips that changed (a drag moves one chip, it does not remake the day).
class SplitChipsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the split builder's days hold their chips")
public:
    enum Role {
        ValueRole = Qt::UserRole + 1,
        LabelRole,
    };
    Q_ENUM(Role)

    struct Chip {
        QString value;
        QString label;
        bool operator==(const Chip &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Chip> &chips() const { return m_chips; }
    /// Keeps the chips both lists start and end with and replaces only what lies between.
    void setChips(std::vector<Chip> chips);

private:
    std::vector<Chip> m_chips;
};

} // namespace movara
