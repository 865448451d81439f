#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace belvarin {

// One thread that runs the writes of the saves, one at a time, so that the thread that asks for a
// save goes on meanwhile.
class SaveWorker
{
public:
    using Runner = std::function<void(const std::function<void()>& job)>;
    // whenDone runs on the worker after each job. runner, when given, runs each job there (a test
    // holds it back or notes where it runs).
    explicit SaveWorker(std::function<void()> whenDone, Runner runner = {});
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // Hands a job over; the previous one must be done (Done, or Wait).
    void Start(std::function<void()> job);
    bool Done() const;
    // Blocks until the job handed over is done.
    void Wait();

private:
    void Loop();

    std::function<void()> m_whenDone;
    Runner m_runner;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace belvarin
