#pragma once

#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/json.h"

#include <functional>
#include <memory>

namespace movara::host {

/// One call of a function that waits for work elsewhere (a model, a thread of its own): its steps alternate
/// between the worker and the interface thread, and it settles once, with an answer or a failure, on the
/// interface thread. Its owner keeps it until then; `Self` is the call's class.
template <typename Self> class WaitingRun : public std::enable_shared_from_this<Self> {
public:
    using Done = std::function<void(backend::Json answer)>;
    using Failed = std::function<void(const backend::BackendError &error)>;

protected:
    /// `forget` is run once the call has settled: the owner lets the call go.
    WaitingRun(BackendHost &backend, Done done, Failed failed, std::function<void(Self *)> forget)
        : m_backend(backend), m_done(std::move(done)), m_failed(std::move(failed)), m_forget(std::move(forget))
    {
    }
    virtual ~WaitingRun() = default;

    /// Runs `work` on the worker and then `next` on the interface thread with its result; a failure of the work
    /// settles the call with it. Nothing runs once the call is gone.
    void onWorker(std::function<backend::Json(Self &)> work, std::function<void(Self &, backend::Json)> next)
    {
        std::weak_ptr<Self> weak = this->weak_from_this();
        m_backend.run<backend::Json>([self = this->shared_from_this(), work] { return work(*self); },
                                     [weak, next](backend::Json result) {
                                         if (auto self = weak.lock())
                                             next(*self, std::move(result));
                                     },
                                     [weak](const backend::BackendError &error) {
                                         if (auto self = weak.lock())
                                             self->fail(error);
                                     });
    }
    void answer(const backend::Json &answer) { settle([this, answer] { m_done(answer); }); }
    void fail(const backend::BackendError &error) { settle([this, error] { m_failed(error); }); }
    /// Interface thread, just before the call settles.
    virtual void settling() {}

    BackendHost &m_backend;

private:
    void settle(const std::function<void()> &outcome)
    {
        if (m_settled)
            return;
        m_settled = true;
        settling();
        // The owner may hold the last reference: the call stays alive until the outcome has run.
        const std::shared_ptr<Self> self = this->shared_from_this();
        outcome();
        m_forget(self.get());
    }

    Done m_done;
    Failed m_failed;
    std::function<void(Self *)> m_forget;
    bool m_settled = false;
};

} // namespace movara::host
