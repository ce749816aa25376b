/*
 * Shares one queue between its threads under a single mutex. Run adds work and starts a thread
 * when the idle ones can't cover the queue; Serve is the loop a thread stays in until the
 * destructor raises the stop flag.
 */
#include "core/refresh/WorkerPool.h"

#include <algorithm>

namespace gavelon {

WorkerPool::WorkerPool(int maxThreads)
    : m_maxThreads(static_cast<std::size_t>(std::max(1, maxThreads))) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_workArrived.notify_all();
    for (std::thread& thread : m_threads) {
        // Joined without the lock, which a thread needs to see the flag and return.
        thread.join();
    }
}

void WorkerPool::Run(std::function<void()> work) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_queue.push_back(std::move(work));
        // A woken thread counts as idle until it has the lock again, so the queue's length is
        // compared: with one idle thread, one queued item starts none (1 < 1 fails), two start
        // another (1 < 2).
        if (m_idle < m_queue.size() && m_threads.size() < m_maxThreads) {
            m_threads.emplace_back([this] { Serve(); });
        }
    }
    m_workArrived.notify_one();
}

void WorkerPool::Serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_workArrived.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        --m_idle;
        if (m_stopping) {
            return;
        }
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        work();
        // Captures go with the work, before the lock is taken again.
        work = nullptr;
        lock.lock();
    }
}

}  // namespace gavelon
