#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace movara {

/// Reads the pages a user is likely to open next into the engine's type cache, one at a time and on the
/// engine's loading thread: a page's first opening otherwise waits on the interface thread while that thread
/// reads the page's file and every type it uses (some 25 ms for a coach's client page, the page's whole
/// wait before anything of it is built). Nothing is built; the read types are held until this goes, so
/// that the page opens from them each time. A page opened while it is being read waits for that one read,
/// which it would have made itself.
class PageWarmUp : public QObject {
    Q_OBJECT
public:
    explicit PageWarmUp(QQmlEngine &engine, int idleMs = kIdleMs, QObject *parent = nullptr);
    ~PageWarmUp() override;

    /// A user reads the first page before tapping anything; by then its own loading is done.
    static constexpr int kIdleMs = 250;

    /// Queues the pages not asked for before; reading starts idleMs after the first call, or goes on.
    void warm(const QList<QUrl> &urls);
    /// Stops reading and lets go of what was read: the application quits.
    void stop();

    /// The pages read so far, in their order, failed ones left out.
    QList<QUrl> warmed() const;
    bool idle() const { return m_queue.isEmpty() && !m_reading; }

signals:
    /// Every queued page has been read.
    void finished();

private:
    void readNext();
    void onRead();
    void forget();

    QPointer<QQmlEngine> m_engine;
    QTimer m_start;
    QList<QUrl> m_asked;
    QList<QUrl> m_queue;
    QQmlComponent *m_reading = nullptr;
    QList<QQmlComponent *> m_read;
    bool m_stopped = false;
};

} // namespace movara
