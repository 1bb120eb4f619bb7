#include "backend/serial-worker.h"

#include <chrono>

namespace movara::backend {

namespace {

// About the time a caller takes to handle one answer and ask for the next (a list paging through a store).
constexpr std::chrono::microseconds kWatch{200};

} // namespace

SerialWorker::SerialWorker() : m_thread([this]() { run(); }) {}

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_hasTasks.store(true, std::memory_order_release);
    }
    m_wake.notify_one();
}

void SerialWorker::watchBriefly() const
{
    // A caller that answers each result with the next request finds the thread still awake, instead of
    // paying for waking it every time; an idle worker sleeps after the moment.
    const auto until = std::chrono::steady_clock::now() + kWatch;
    while (!m_hasTasks.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

void SerialWorker::run()
{
    while (true) {
        watchBriefly();
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this]() { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_hasTasks.store(!m_tasks.empty(), std::memory_order_relaxed);
        }
        task();
    }
}

} // namespace movara::backend
