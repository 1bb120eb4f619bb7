#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A page still to come, opened as a peek dialog: names its route and arguments as a stand-in page does,
/// and closes the dialog.
class PeekStandIn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root opens peek dialogs.")
    Q_PROPERTY(QString routeName READ routeName CONSTANT)
    Q_PROPERTY(QString arguments READ arguments CONSTANT)
public:
    PeekStandIn(QString routeName, QString arguments, QObject *parent = nullptr)
        : QObject(parent), m_routeName(std::move(routeName)), m_arguments(std::move(arguments))
    {
    }

    QString routeName() const { return m_routeName; }
    QString arguments() const { return m_arguments; }
    Q_INVOKABLE void close() { emit closed(); }

signals:
    void closed();

private:
    QString m_routeName;
    QString m_arguments;
};

} // namespace movara
