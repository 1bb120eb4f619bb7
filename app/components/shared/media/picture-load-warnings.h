#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

class QNetworkAccessManager;
class QQmlEngine;
class QQmlError;

namespace movara {

/// Tells which of an engine's warnings say that a picture could not be loaded. A picture view (an Image and
/// the types made of it) says so in the form "QML <type>: <reason>", the reason being the picture loader's
/// own ("Cannot open: <address>", "Error decoding: ...", "Error transferring ...") or the failure of the
/// network request that fetched it, which the engines' network access managers tell this. Safe to use from
/// any thread: the managers work on the loader's threads.
class PictureLoadFailures {
public:
    static PictureLoadFailures &instance();

    /// Remembers the failures of the manager's requests.
    void watch(QNetworkAccessManager &manager);
    void networkRequestFailed(const QString &reason);
    /// Whether the engine's warning says that one of its pictures could not be loaded.
    bool isPictureLoadFailure(const QQmlError &warning) const;

private:
    mutable std::mutex m_guard;
    /// The latest network failures' reasons, each once, the latest last.
    QStringList m_networkReasons;
};

/// Has the engine print its warnings as it would itself, except that of a picture that could not be loaded
/// (an unreachable host, a missing file, bytes that are no picture): the view shows its own placeholder for
/// it, so the failure is told at the fine level only. Call once per engine.
void quietenPictureLoadFailures(QQmlEngine &engine);

/// Prints the warning as the engine prints its warnings: the address, line and column, then the message,
/// at the warning's level.
void printEngineWarning(const QQmlError &warning);

} // namespace movara
