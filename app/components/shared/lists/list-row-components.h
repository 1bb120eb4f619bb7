#pragma once

#include "components/shared/lists/list-row-picture-keeper.h"

#include <QHash>
#include <QObject>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace movara {

/// The components of the list rows' parts (the leading pictures, the actions menu, the cells'
/// texts, the pills, the load-more entry, the drag source), each loaded from its file of the kit's lists the
/// first time a row asks for it and kept for the engine's life. A `Component { }` declared inside a row's
/// file is a new component object in every row that is made, shown part or not; these are made once.
class ListRowComponents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ListRowComponents(QObject *parent = nullptr);

    /// The component of the kit's list file `name` (without ".qml"); nothing, with a warning, where the file
    /// has errors.
    Q_INVOKABLE QQmlComponent *of(const QString &name);

    /// Where the kit's list files are.
    static QString baseUrl();
    /// The engine's instance, for the C++ items that make parts from these components.
    static ListRowComponents *instance(QQmlEngine *engine);

    /// The pictures the engine's rows showed last, kept for the next rows.
    ListRowPictureKeeper &pictures() { return m_pictures; }

private:
    QHash<QString, QQmlComponent *> m_components;
    ListRowPictureKeeper m_pictures{this};
};

} // namespace movara
