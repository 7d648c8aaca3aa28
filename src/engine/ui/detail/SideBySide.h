#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <memory>

/// Runs `work(0)` to `work(count - 1)` on the calling thread and on `helpers` at once, and returns when all are done.
/// Whoever is free takes the next one, the calling thread as well, so that a helper that a busy machine runs late only
/// leaves more to the others; one that starts after the last is taken touches nothing but the shared count.
template <class Work>
void SideBySide(QThreadPool& helpers, std::size_t count, const Work& work) {
    struct Sharing {
        const std::size_t count;
        std::atomic<std::size_t> next = 0;
        QSemaphore done;
    };
    const auto sharing = std::make_shared<Sharing>(count);
    const auto takeTurns = [sharing, &work] {
        for (std::size_t i; (i = sharing->next++) < sharing->count;) {
            work(i);
            sharing->done.release();
        }
    };
    for (int helper = 0; helper < helpers.maxThreadCount() && std::size_t(helper) + 1 < count; ++helper)
        helpers.start(takeTurns);
    takeTurns();
    sharing->done.acquire(int(count));
}
