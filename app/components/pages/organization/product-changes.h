#pragma once

#include <QObject>

namespace movara::organization {

/// Says that a product was saved or deleted, so that the products list loads again.
class ProductChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

} // namespace movara::organization
