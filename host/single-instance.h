#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

/// The one running program on a data folder answers on a local socket named after that folder: a second
/// start hands its "movara:" links to it and ends, so that a link the desktop opens reaches the App already
/// running. The name is private to the user (the socket lives in the user's runtime folder).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// The socket's name for a data folder.
    static QString serverName(const QString &dataFolder);
    /// The arguments that are links of the App's scheme, in their order.
    static QStringList appLinks(const QStringList &arguments);
    /// Hands the links to the program answering on the name; false when none answers (this start goes on).
    static bool handOff(const QString &name, const QStringList &links);

    explicit SingleInstance(QObject *parent = nullptr);

    /// Answers on the name from now on; call only once the data folder is this program's, as a socket left
    /// by a killed program is taken over. False when it cannot listen (links then reach no one).
    bool listen(const QString &name);

signals:
    void linkReceived(const QString &link);

private:
    QLocalServer *m_server = nullptr;
};
