#pragma once

#include "backend/backend-error.h"
#include "backend/documents/document-store.h"
#include "backend/serial-worker.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace movara::host {

/// The embedded back end as the host's services share it: its data folder, the worker thread that owns
/// the stores, and the signed-in caller. Services call it on the interface thread; store work runs on the
/// worker and its outcome comes back to the interface thread.
class BackendHost : public QObject {
public:
    /// The user id that requests carry until an account is signed in: every user of this machine works as
    /// this one local user.
    static constexpr const char *kLocalUid = "local-user";

    explicit BackendHost(const QString &dataDir, QObject *parent = nullptr);
    ~BackendHost() override;

    /// The back end of this process, with its data under the user's data folder; lives as long as the
    /// application object.
    static BackendHost &instance();

    const QString &dataDir() const { return m_dataDir; }

    const std::string &currentUid() const { return m_currentUid; }
    void setCurrentUid(std::string uid) { m_currentUid = std::move(uid); }

    /// Runs work with the document store on the worker; done or failed then runs on the interface thread.
    /// A BackendError keeps its code; any other failure reaches failed as "internal".
    template <typename R>
    void withDocuments(std::function<R(backend::DocumentStore &)> work, std::function<void(R)> done,
                       std::function<void(const backend::BackendError &)> failed)
    {
        postToWorker([this, work = std::move(work), done = std::move(done), failed = std::move(failed)]() mutable {
            try {
                auto result = std::make_shared<R>(work(documents()));
                postToMain([done = std::move(done), result]() { done(std::move(*result)); });
            } catch (const backend::BackendError &e) {
                postToMain([failed = std::move(failed), e]() { failed(e); });
            } catch (const std::exception &e) {
                backend::BackendError error("internal", e.what());
                postToMain([failed = std::move(failed), error]() { failed(error); });
            }
        });
    }

    void postToWorker(std::function<void()> task) { m_worker.post(std::move(task)); }
    /// Queues the task on the interface thread; it is dropped when this back end is gone by then.
    void postToMain(std::function<void()> task);

    /// The document store; only on the worker.
    backend::DocumentStore &documents();

private:
    QString m_dataDir;
    std::string m_currentUid = kLocalUid;
    std::unique_ptr<backend::DocumentStore> m_documents;
    // Last, so that it is joined before the stores it runs on go away.
    backend::SerialWorker m_worker;
};

} // namespace movara::host
