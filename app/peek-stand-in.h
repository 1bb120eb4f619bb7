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
    /// The sentence naming the part of the App that builds the page; empty when not named.
    Q_PROPERTY(QString comesWith READ comesWith CONSTANT)
public:
    PeekStandIn(QString routeName, QString arguments, QString comesWith = {}, QObject *parent = nullptr)
        : QObject(parent), m_routeName(std::move(routeName)), m_arguments(std::move(arguments)),
          m_comesWith(std::move(comesWith))
    {
    }

    QString routeName() const { return m_routeName; }
    QString arguments() const { return m_arguments; }
    QString comesWith() const { return m_comesWith; }
    Q_INVOKABLE void close() { emit closed(); }

signals:
    void closed();

private:
    QString m_routeName;
    QString m_arguments;
    QString m_comesWith;
};

} // namespace movara
