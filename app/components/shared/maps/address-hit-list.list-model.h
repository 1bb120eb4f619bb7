#pragma once

#include "models/address-search-result.model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The Material icon of a hit by the kind of place the geocoder names: house, road, city, fitness,
/// restaurant, else a location pin.
QString addressTypeIcon(const std::optional<std::string> &type);

/// The hits of the latest address search, in the answer's order.
class AddressHitList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by its address search.")
public:
    enum Role { DisplayNameRole = Qt::UserRole + 1, IconRole };

    /// typeIcons: a hit's icon follows its kind; otherwise every hit shows the location pin.
    explicit AddressHitList(bool typeIcons, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<AddressSearchResult> &hits() const { return m_hits; }
    void replace(std::vector<AddressSearchResult> hits);

private:
    bool m_typeIcons;
    std::vector<AddressSearchResult> m_hits;
};

} // namespace movara
