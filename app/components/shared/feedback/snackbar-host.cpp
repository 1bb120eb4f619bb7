#include "components/shared/feedback/snackbar-host.h"

#include "utils/qt-tick-source.h"

namespace movara {

SnackbarHost::SnackbarHost(QObject *parent) : SnackbarHost(std::make_unique<QtTickSource>(), parent) {}

SnackbarHost::SnackbarHost(std::unique_ptr<ITickSource> ticks, QObject *parent)
    : QObject(parent), m_ticks(std::move(ticks))
{
}

SnackbarHost::~SnackbarHost() = default;

void SnackbarHost::showSuccess(const QString &message)
{
    enqueue({Kind::Success, message});
}

void SnackbarHost::showError(const QString &message)
{
    enqueue({Kind::Error, message});
}

void SnackbarHost::showError(const QString &message, const QString &actionText, std::function<void()> action)
{
    enqueue({Kind::Error, message, actionText, std::move(action)});
}

void SnackbarHost::triggerAction()
{
    if (!m_showing || !m_current.action)
        return;
    // Taken before hiding: the next message replaces the current one.
    const std::function<void()> action = std::move(m_current.action);
    hideCurrent();
    action();
}

void SnackbarHost::showMessage(const QString &message)
{
    enqueue({Kind::Plain, message});
}

void SnackbarHost::hideCurrent()
{
    if (!m_showing)
        return;
    m_ticks->stop();
    if (m_queue.empty()) {
        m_showing = false;
        emit currentChanged();
        return;
    }
    Entry next = std::move(m_queue.front());
    m_queue.pop_front();
    emit queuedChanged();
    display(std::move(next));
}

void SnackbarHost::enqueue(Entry entry)
{
    if (!m_showing) {
        display(std::move(entry));
        return;
    }
    m_queue.push_back(std::move(entry));
    emit queuedChanged();
}

void SnackbarHost::display(Entry entry)
{
    if (!m_used) {
        m_used = true;
        emit usedChanged();
    }
    m_current = std::move(entry);
    m_showing = true;
    // One tick is the whole display time: it hides this message and starts the next one's time.
    m_ticks->start(kDisplayMs, [this]() { hideCurrent(); });
    emit currentChanged();
}

} // namespace movara
