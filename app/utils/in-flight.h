#pragma once

#include <QFuture>
#include <QPromise>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace movara {

/// Requests of one key asked for while one of them is under way join it: the first one starts, and every caller
/// gets its own future of that one answer (a copy of the value, or the same failure). Used on the interface
/// thread, where the answers arrive. The callers are answered even when this object is gone by then.
template <typename T> class InFlight {
public:
    QFuture<T> join(const std::string &key, const std::function<QFuture<T>()> &start)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> mine = promise->future();
        Waiting &waiting = *m_waiting;
        const auto found = waiting.find(key);
        if (found != waiting.end()) {
            found->second.push_back(promise);
            return mine;
        }
        waiting[key].push_back(promise);
        QFuture<T> started;
        try {
            started = start();
        } catch (...) {
            started = QtFuture::makeExceptionalFuture<T>(std::current_exception());
        }
        started.then([held = m_waiting, key](QFuture<T> done) {
            const auto waiting = held->find(key);
            if (waiting == held->end())
                return;
            const std::vector<std::shared_ptr<QPromise<T>>> promises = std::move(waiting->second);
            held->erase(waiting);
            std::exception_ptr error;
            try {
                done.waitForFinished();
            } catch (...) {
                error = std::current_exception();
            }
            for (const auto &each : promises) {
                if (error)
                    each->setException(error);
                else
                    each->addResult(done.result());
                each->finish();
            }
        });
        return mine;
    }

private:
    using Waiting = std::map<std::string, std::vector<std::shared_ptr<QPromise<T>>>>;
    std::shared_ptr<Waiting> m_waiting = std::make_shared<Waiting>();
};

} // namespace movara
