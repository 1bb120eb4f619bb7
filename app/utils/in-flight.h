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
/// thread, where the answers arrive.
template <typename T> class InFlight {
public:
    QFuture<T> join(const std::string &key, const std::function<QFuture<T>()> &start)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> mine = promise->future();
        const auto found = m_waiting.find(key);
        if (found != m_waiting.end()) {
            found->second.push_back(promise);
            return mine;
        }
        m_waiting[key].push_back(promise);
        QFuture<T> started;
        try {
            started = start();
        } catch (...) {
            started = QtFuture::makeExceptionalFuture<T>(std::current_exception());
        }
        started.then([this, key](QFuture<T> done) {
            const auto waiting = m_waiting.find(key);
            if (waiting == m_waiting.end())
                return;
            const std::vector<std::shared_ptr<QPromise<T>>> promises = std::move(waiting->second);
            m_waiting.erase(waiting);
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
    std::map<std::string, std::vector<std::shared_ptr<QPromise<T>>>> m_waiting;
};

} // namespace movara
