#pragma once

#include "backend/accounts/account-store.h"
#include "backend/backend-error.h"
#include "backend/data-folder-lock.h"
#include "backend/documents/document-store.h"
#include "backend/functions/function-registry.h"
#include "backend/media/media-store.h"
#include "backend/messaging/message-delivery.h"
#include "backend/programs/program-focus.h"
#include "backend/serial-worker.h"
#include "embedding/plugin-registry.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/shared-plugin.h"
#include "host/services/service-kit/service-worker.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace movara::backend::dataconnect {
class RelationalStore;
struct RelationalCaller;
} // namespace movara::backend::dataconnect

namespace movara::backend::programs {
class ProgramGenerator;
} // namespace movara::backend::programs

namespace movara::host {

class AssistantFunctions;
class LectureAiFunction;
class PresetAiFunction;
class VideoReviewFunction;
class PoseEstimationFunction;

/// The embedded back end as the host's services share it: its data and configuration folders, the worker
/// thread that owns the stores, and the signed-in account. Services call it on the interface thread; store
/// work runs on the worker, in the order it was asked for, and its outcome comes back to the interface
/// thread. The signed-in account belongs to the worker too, so every request runs as whoever was signed in
/// when its turn came.
class BackendHost : public QObject, public ServiceWorker {
public:
    using AuthListener = std::function<void(const std::optional<backend::Account> &)>;
    /// Keeps an auth-state listener attached while it lives.
    using AuthSubscription = std::shared_ptr<AuthListener>;

    explicit BackendHost(const QString &dataDir, const QString &configDir = {},
                         backend::PasswordHashing hashing = backend::PasswordHashing::interactive(),
                         QObject *parent = nullptr);
    ~BackendHost() override;

    /// The back end of this process: data under the user's data folder, configuration under the user's
    /// configuration folder; lives as long as the application object.
    static BackendHost &instance();

    /// Whether the relational store gets the built-in catalogue when it opens: on for the program's own back end,
    /// off for those that tests make, whose fixtures hold only their own rows. Set before the store is first used.
    void setInstallsBuiltInCatalogue(bool installs) { m_installsBuiltInCatalogue = installs; }
    /// Where the clips of the built-in catalogue's videos lie (the build puts them beside the programs); they
    /// go into the media store with the catalogue. Set before the relational store is first used.
    void setCatalogueMediaFolder(const QString &folder) { m_catalogueMediaFolder = folder; }

    const QString &dataDir() const { return m_dataDir; }
    const QString &configDir() const { return m_configDir; }

    /// Any thread: makes this the one program on the data folder, creating it (private) when missing. ""
    /// once it is ours; otherwise what keeps it from us (another running program), for people. Every store
    /// claims it before it opens, so a second program answers its requests with that refusal.
    QString claimDataFolder();
    /// Worker thread: fails with "unavailable" and the refusal when the data folder is not ours.
    void requireDataFolder();

    /// Runs work on the worker; done or failed then runs on the interface thread. A BackendError keeps its
    /// code; any other failure reaches failed with the shared code it stands for.
    template <typename R>
    void run(std::function<R()> work, std::function<void(R)> done,
             std::function<void(const backend::BackendError &)> failed)
    {
        postToWorker([this, work = std::move(work), done = std::move(done), failed = std::move(failed)]() mutable {
            try {
                auto result = std::make_shared<R>(work());
                postToMain([done = std::move(done), result]() { done(std::move(*result)); });
            } catch (...) {
                backend::BackendError error = backend::errorFrom(std::current_exception());
                postToMain([failed = std::move(failed), error]() { failed(error); });
            }
        });
    }

    void postToWorker(std::function<void()> task) override { m_worker.post(std::move(task)); }
    /// Queues the task on the interface thread; it is dropped when this back end is gone by then.
    void postToMain(std::function<void()> task) override;

    // Worker thread only.
    backend::DocumentStore &documents();
    /// Whether the documents are open yet.
    bool documentsOpen() const { return m_documents != nullptr; }
    /// Opens the documents on the worker's next turn when nothing else asked for them first. A failure is
    /// left to the request that needs them, which meets it again and answers with it.
    void openDocumentsAhead();
    backend::AccountStore &accounts();
    backend::FunctionRegistry &functions();
    /// The push messages of every device; a new chat message is delivered as the documents commit it.
    backend::MessageDelivery &messaging();
    backend::dataconnect::RelationalStore &relational();
    /// Runs a relational operation for the signed-in caller. Archiving marks the user document, which stays
    /// the record of a member, in the same transaction as the member row.
    backend::Json executeRelational(const std::string &operation, const backend::Json &variables);
    /// The same answer as the JSON text the channel carries.
    std::string executeRelationalText(const std::string &operation, const backend::Json &variables);
    /// Any thread: the media files and their keys.
    backend::media::MediaStore &media() { return *m_media; }
    /// The signed-in account with the organisation its user document names.
    backend::dataconnect::RelationalCaller relationalCaller();
    /// The signed-in account's uid, "" when signed out; the session of the last run until someone signs in
    /// or out.
    std::string callerUid();
    std::optional<backend::Account> signedInAccount();
    /// Signs in (or out, with none), keeps the session for the next run and tells the auth listeners.
    void setSignedInAccount(const std::optional<backend::Account> &account);

    /// Any thread: while set, the personal program generator fails with "internal", so that the App's error
    /// paths can be walked; a developer setting of the host and tests set it.
    void setProgramGeneratorFails(bool fails) { m_programGeneratorFails = fails; }
    bool programGeneratorFails() const { return m_programGeneratorFails; }
    /// Makes the split recommendation fail, for tests of the split builder's fallback.
    void setCustomSplitFails(bool fails) { m_customSplitFails = fails; }
    /// Makes the single-workout generator fail with "internal", for tests of the questionnaire's error path.
    void setWorkoutGeneratorFails(bool fails) { m_workoutGeneratorFails = fails; }
    bool workoutGeneratorFails() const { return m_workoutGeneratorFails; }
    /// Any thread, tests only: while set, "getMlRepModelCatalog" fails with "unavailable", as it does while
    /// the server cannot be reached.
    void setMlRepCatalogFails(bool fails) { m_mlRepCatalogFails = fails; }
    /// Any thread, tests only: while set, the model files that the catalogue hands out are stored with one byte
    /// changed, so that their bytes no longer match the SHA-256 the catalogue gives for them.
    void setMlRepModelFilesCorrupt(bool corrupt) { m_mlRepModelFilesCorrupt = corrupt; }

    /// Interface thread: whether the function waits on an outside server (the assistants on the language model),
    /// and so runs through callWaitingFunction rather than on the worker, which it would hold up meanwhile.
    static bool isWaitingFunction(const std::string &name);
    /// Worker thread: the name of every function a caller may call, those on the worker and the waiting ones.
    std::vector<std::string> functionNames();
    /// Interface thread: runs such a function; exactly one of done and failed runs later on this thread.
    void callWaitingFunction(const std::string &name, const backend::Json &data, std::function<void(backend::Json)> done,
                             std::function<void(const backend::BackendError &)> failed);
    /// Interface thread: the longest an assistant function may take (540 s); tests shorten it.
    void setAssistantTimeout(std::chrono::milliseconds timeout);
    /// Interface thread: the longest the AI preset function waits on the model (120 s); tests shorten it.
    void setPresetAiTimeout(std::chrono::milliseconds timeout);
    void setLectureAiTimeout(std::chrono::milliseconds timeout);
    /// Worker thread: a personal program for the questionnaire of the request, its routines stored as the
    /// caller's own; the generator's answer.
    backend::Json generatePersonalProgram(const backend::Json &data, const std::string &caller,
                                          backend::programs::ProgramFocus focus = backend::programs::ProgramFocus::Strength);

    /// Worker thread: fails with "permission-denied" when the task document at taskPath exists and names
    /// somebody other than owner as its owner ("uid", "userId" or "ownerId"): a function that is given a
    /// task id writes only a task of its caller's own, never over another user's.
    void requireTaskOf(const std::string &owner, const std::string &taskPath);

    /// Worker thread: whether the caller may watch or download the owner's videos: the owner, an
    /// administrator, or a coach of the owner's organisation.
    bool maySeeMediaOf(const std::string &caller, const std::string &owner);
    /// Interface thread: the longest the AI video review waits on the model (540 s); tests shorten it.
    void setVideoReviewTimeout(std::chrono::milliseconds timeout);

    /// Interface thread: makes every later request run as this uid ("" signs out), without a session.
    void setCurrentUid(const std::string &uid);
    /// Interface thread: called with the account after each sign-in and sign-out.
    AuthSubscription onAuthStateChanged(AuthListener listener);

private:
    PresetAiFunction &presetAi();
    VideoReviewFunction &videoReview();
    PoseEstimationFunction &poseEstimation();
    LectureAiFunction &lectureAi();
    void registerAccountFunctions(backend::FunctionRegistry &registry);
    void registerMediaFunctions(backend::FunctionRegistry &registry);
    void registerMlRepFunctions(backend::FunctionRegistry &registry);
    void registerSupportFunctions(backend::FunctionRegistry &registry);
    void registerProgramFunctions(backend::FunctionRegistry &registry);
    void registerCoachingFunctions(backend::FunctionRegistry &registry);
    void registerOrganizationFunctions(backend::FunctionRegistry &registry);
    /// The caller's name when their user document says they coach the organisation; fails otherwise.
    std::string requireCoachOf(const std::string &caller, const std::string &organizationId);
    /// Worker thread: fills the member rows from the user documents once, for a store that has none yet.
    void keepMemberRowsOfExistingUsers(backend::dataconnect::RelationalStore &store);
    /// Worker thread: the generator over the built-in catalogue's presets, made on first use.
    const backend::programs::ProgramGenerator &programGenerator();
    /// The caller when their user document says they are an administrator; fails otherwise.
    std::string requireAdministrator(const std::string &caller);
    backend::StoredDocument supportTicket(const std::string &ticketId);

    QString m_dataDir;
    QString m_configDir;
    std::mutex m_folderMutex;
    std::unique_ptr<backend::DataFolderLock> m_folderLock;
    backend::PasswordHashing m_hashing;
    bool m_installsBuiltInCatalogue = false;
    QString m_catalogueMediaFolder;
    std::vector<std::weak_ptr<AuthListener>> m_authListeners;
    std::atomic<bool> m_programGeneratorFails = false;
    std::atomic<bool> m_customSplitFails = false;
    std::atomic<bool> m_workoutGeneratorFails = false;
    std::atomic<bool> m_mlRepCatalogFails = false;
    std::atomic<bool> m_mlRepModelFilesCorrupt = false;
    // Worker-owned state.
    std::optional<std::optional<backend::Account>> m_signedIn;
    std::unique_ptr<backend::DocumentStore> m_documents;
    std::unique_ptr<backend::AccountStore> m_accounts;
    std::unique_ptr<backend::FunctionRegistry> m_functions;
    std::unique_ptr<backend::MessageDelivery> m_messaging;
    std::unique_ptr<backend::dataconnect::RelationalStore> m_relational;
    std::unique_ptr<backend::media::MediaStore> m_media;
    std::unique_ptr<backend::programs::ProgramGenerator> m_programGenerator;
    // Interface thread.
    std::unique_ptr<AssistantFunctions> m_assistants;
    std::unique_ptr<PresetAiFunction> m_presetAi;
    std::unique_ptr<VideoReviewFunction> m_videoReview;
    std::unique_ptr<PoseEstimationFunction> m_poseEstimation;
    std::unique_ptr<LectureAiFunction> m_lectureAi;
    // Last, so that it is joined before the stores it runs on go away.
    backend::SerialWorker m_worker;
};

} // namespace movara::host
