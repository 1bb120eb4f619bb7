#include "root/page-warm-up.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <utility>

namespace movara {

PageWarmUp::PageWarmUp(QQmlEngine &engine, int idleMs, QObject *parent) : QObject(parent), m_engine(&engine)
{
    m_start.setSingleShot(true);
    m_start.setInterval(idleMs);
    connect(&m_start, &QTimer::timeout, this, &PageWarmUp::readNext);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PageWarmUp::stop);
    // An engine gone first took the types with it: its components are only forgotten then.
    connect(&engine, &QObject::destroyed, this, &PageWarmUp::forget);
}

PageWarmUp::~PageWarmUp()
{
    stop();
}

void PageWarmUp::warm(const QList<QUrl> &urls)
{
    if (m_stopped)
        return;
    for (const QUrl &url : urls) {
        if (m_asked.contains(url))
            continue;
        m_asked.append(url);
        m_queue.append(url);
    }
    if (!m_reading && !m_start.isActive() && !m_queue.isEmpty())
        m_start.start();
}

void PageWarmUp::stop()
{
    // An engine gone first took its components with it.
    if (m_engine) {
        if (QQmlComponent *reading = std::exchange(m_reading, nullptr))
            reading->deleteLater();
        qDeleteAll(std::exchange(m_read, {}));
    }
    forget();
}

void PageWarmUp::forget()
{
    m_stopped = true;
    m_start.stop();
    m_queue.clear();
    m_reading = nullptr;
    m_read.clear();
}

QList<QUrl> PageWarmUp::warmed() const
{
    QList<QUrl> urls;
    for (const QQmlComponent *component : m_read)
        urls.append(component->url());
    return urls;
}

void PageWarmUp::readNext()
{
    if (m_stopped || m_reading)
        return;
    if (m_queue.isEmpty()) {
        emit finished();
        return;
    }
    auto *component = new QQmlComponent(m_engine, m_queue.takeFirst(), QQmlComponent::Asynchronous);
    m_reading = component;
    if (!component->isLoading()) {
        onRead();
        return;
    }
    connect(component, &QQmlComponent::statusChanged, this, &PageWarmUp::onRead);
}

void PageWarmUp::onRead()
{
    QQmlComponent *component = m_reading;
    if (!component || component->isLoading())
        return;
    m_reading = nullptr;
    component->disconnect(this);
    if (component->isReady())
        m_read.append(component);
    else
        // The engine may still have its news of the failed read underway to it.
        component->deleteLater();
    // One at a time, each after the interface thread has had its turn: a page asked for meanwhile waits
    // behind one read at most.
    QTimer::singleShot(0, this, &PageWarmUp::readNext);
}

} // namespace movara
