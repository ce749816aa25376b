#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gavelon {

// Runs work on up to `maxThreads` threads of its own, started as work arrives. Destroying the
// pool drops work not yet started and waits for the work that runs.
class WorkerPool {
public:
    explicit WorkerPool(int maxThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Run(std::function<void()> work);

private:
    void Serve();

    const std::size_t m_maxThreads;
    std::mutex m_mutex;
    std::condition_variable m_workArrived;
    std::deque<std::function<void()>> m_queue;
    std::size_t m_idle = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace gavelon
