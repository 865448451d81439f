#include "timekeeping/SaveWorker.h"

namespace belvarin {

SaveWorker::SaveWorker(std::function<void()> whenDone, Runner runner)
    : m_whenDone(std::move(whenDone)), m_runner(std::move(runner)), m_thread([this] { Loop(); })
{
}

SaveWorker::~SaveWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SaveWorker::Start(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_job = std::move(job);
        m_busy = true;
    }
    m_changed.notify_all();
}

bool SaveWorker::Done() const
{
    std::lock_guard lock(m_mutex);
    return !m_busy;
}

void SaveWorker::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
}

void SaveWorker::Loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A job handed over is run before the worker stops: no save is dropped.
        m_changed.wait(lock, [this] { return m_stop || m_job; });
        if (!m_job)
            return;
        std::function<void()> job = std::move(m_job);
        m_job = nullptr;
        lock.unlock();
        if (m_runner)
            m_runner(job);
        else
            job();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
        if (m_whenDone) {
            lock.unlock();
            m_whenDone();
            lock.lock();
        }
    }
}

} // namespace belvarin
