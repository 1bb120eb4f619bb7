#include "host/services/backend/backend-host.h"

#include "host/services/backend/assistant-functions.h"
#include "host/services/backend/lecture-ai-function.h"
#include "host/services/backend/preset-ai-function.h"
#include "host/services/backend/pose-estimation-function.h"
#include "host/services/backend/video-review-function.h"

#include "backend/documents/config-seeds.h"
#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-install.h"
#include "backend/catalogue/catalogue-media.h"
#include "backend/catalogue/catalogue-programs.h"
#include "backend/dataconnect/back-office-rows.h"
#include "backend/dataconnect/domain-operations.h"
#include "backend/dataconnect/relational-store.h"
#include "backend/programs/program-generator.h"
#include "logging/logging.h"
#include "logging/start-up-trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QStandardPaths>

#include <algorithm>

namespace movara::host {

using backend::Account;
using backend::BackendError;
using backend::Json;

BackendHost::BackendHost(const QString &dataDir, const QString &configDir, backend::PasswordHashing hashing,
                         QObject *parent)
    : QObject(parent), m_dataDir(dataDir), m_configDir(configDir.isEmpty() ? dataDir : configDir), m_hashing(hashing),
      m_media(std::make_unique<backend::media::MediaStore>(QDir(m_dataDir).filePath("media").toStdString(),
                                                           QDir(m_configDir).filePath("media-keys.json").toStdString()))
{
}

BackendHost::~BackendHost()
{
    // Assistant requests still waiting on the language model end here, unanswered.
    m_assistants.reset();
    m_presetAi.reset();
    m_videoReview.reset();
    // A pose estimation still analysing stops after its frames in hand.
    m_poseEstimation.reset();
    m_lectureAi.reset();
    // The stores belong to the worker's thread: close them there, before the worker is joined.
    m_worker.post([this]() {
        m_documents.reset();
        m_accounts.reset();
        m_functions.reset();
        m_relational.reset();
        m_programGenerator.reset();
    });
}

BackendHost &BackendHost::instance()
{
    static BackendHost *host = [] {
        auto *made = new BackendHost(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                     QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                     backend::PasswordHashing::interactive(), QCoreApplication::instance());
        made->setInstallsBuiltInCatalogue(true);
        made->setCatalogueMediaFolder(QDir(QCoreApplication::applicationDirPath()).filePath("catalogue-media"));
        return made;
    }();
    return *host;
}

void BackendHost::postToMain(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

QString BackendHost::claimDataFolder()
{
    std::lock_guard lock(m_folderMutex);
    if (m_folderLock)
        return {};
    std::string refusal;
    try {
        m_folderLock = backend::DataFolderLock::acquire(m_dataDir.toStdString(), refusal);
    } catch (const BackendError &e) {
        refusal = e.what();
    }
    return QString::fromStdString(refusal);
}

void BackendHost::requireDataFolder()
{
    if (const QString refusal = claimDataFolder(); !refusal.isEmpty())
        throw BackendError("unavailable", refusal.toStdString());
}

namespace {

/// The built-in catalogue, or none when its text does not parse, which is said: the App runs on without it.
std::optional<Json> parsedBuiltInCatalogue()
{
    try {
        return Json::parse(backend::catalogue::builtInCatalogueText());
    } catch (const std::exception &error) {
        Logger::named("BackendHost").warning(std::string("The built-in catalogue could not be read: ") + error.what());
        return std::nullopt;
    }
}

/// The catalogue's programs are documents, which every program page reads; their templates are the relational
/// store's (installBuiltInCatalogue). Like the rest of the catalogue, a failure is said and the App runs on.
void installBuiltInCataloguePrograms(backend::DocumentStore &store, const std::string &mediaAddress)
{
    const auto catalogue = parsedBuiltInCatalogue();
    if (!catalogue)
        return;
    try {
        if (backend::catalogue::installCataloguePrograms(store, *catalogue, mediaAddress))
            Logger::named("BackendHost").info("Installed the built-in catalogue's programs");
    } catch (const std::exception &error) {
        Logger::named("BackendHost").warning(std::string("The built-in catalogue's programs were not installed: ") + error.what());
    }
}

} // namespace

backend::DocumentStore &BackendHost::documents()
{
    if (!m_documents) {
        requireDataFolder();
        movara::traceStartUp("back end: opening the documents");
        m_documents = std::make_unique<backend::DocumentStore>(QDir(m_dataDir).filePath("documents.sqlite").toStdString());
        backend::seedConfigDocuments(*m_documents);
        if (m_installsBuiltInCatalogue)
            installBuiltInCataloguePrograms(*m_documents, m_media->baseAddress());
        m_documents->setMediaAddress([this] {
            const std::string base = m_media->baseAddress();
            return base.empty() ? std::string() : base + "/cdn/";
        });
        // The back office's member rows and activities are written with the documents they come from, so that
        // its lists and counts always say what the documents say.
        m_documents->onCommitting([this](const std::vector<backend::DocumentStore::CommittedChange> &changes) {
            if (backend::dataconnect::BackOfficeRows::concerns(changes))
                backend::dataconnect::BackOfficeRows(relational()).keep(changes);
        });
        // A coach looks up by e-mail the person who sent the organisation a form, to invite them.
        m_documents->setContactHeld([this](const std::string &organizationId, const std::string &email) {
            return backend::dataconnect::organizationHoldsSubmissionFrom(relational(), organizationId, email);
        });
        m_documents->onCreated([this](const std::string &writerUid, const backend::StoredDocument &created) {
            // The write has committed; a push that cannot go out must not undo or fail it.
            try {
                messaging().deliverChatMessage(*m_documents, writerUid, created);
            } catch (const std::exception &error) {
                Logger::named("BackendHost").warning(std::string("A push message was not delivered: ") + error.what());
            }
        });
        movara::traceStartUp("back end: documents open");
    }
    return *m_documents;
}

void BackendHost::openDocumentsAhead()
{
    postToWorker([this] {
        try {
            (void)documents();
        } catch (const std::exception &) {
        }
    });
}

backend::MessageDelivery &BackendHost::messaging()
{
    if (!m_messaging) {
        requireDataFolder();
        m_messaging = std::make_unique<backend::MessageDelivery>(QDir(m_dataDir).filePath("messaging.sqlite").toStdString());
    }
    return *m_messaging;
}

backend::AccountStore &BackendHost::accounts()
{
    if (!m_accounts) {
        requireDataFolder();
        movara::traceStartUp("back end: opening the accounts");
        m_accounts = std::make_unique<backend::AccountStore>(QDir(m_dataDir).filePath("accounts.sqlite").toStdString(),
                                                             QDir(m_dataDir).filePath("outbox").toStdString(), m_hashing);
        movara::traceStartUp("back end: accounts open");
    }
    return *m_accounts;
}

backend::FunctionRegistry &BackendHost::functions()
{
    if (!m_functions) {
        m_functions = std::make_unique<backend::FunctionRegistry>();
        registerAccountFunctions(*m_functions);
        registerMediaFunctions(*m_functions);
        registerMlRepFunctions(*m_functions);
        registerSupportFunctions(*m_functions);
        registerProgramFunctions(*m_functions);
        registerCoachingFunctions(*m_functions);
        registerOrganizationFunctions(*m_functions);
    }
    return *m_functions;
}

namespace {

/// A catalogue that cannot be installed leaves the store as it was: the App runs on without it, and says so.
void installBuiltInCatalogue(backend::dataconnect::RelationalStore &store, const Json &catalogue)
{
    try {
        if (backend::catalogue::installCatalogue(store, catalogue))
            Logger::named("BackendHost").info("Installed the built-in catalogue");
    } catch (const std::exception &error) {
        Logger::named("BackendHost").warning(std::string("The built-in catalogue was not installed: ") + error.what());
    }
}

/// Every start, so that a media folder that lost a clip or a picture gets it back; one already in place is left
/// alone. Without its clip a video does not play, without its picture a card shows its placeholder, and the
/// rest of the record still shows.
void installBuiltInCatalogueMedia(backend::media::MediaStore &media, const Json &catalogue, const QString &folder)
{
    try {
        const auto missing = backend::catalogue::installCatalogueMedia(media, catalogue, folder.toStdString());
        for (const std::string &name : missing)
            Logger::named("BackendHost").warning("The catalogue media " + name + " is missing from " + folder.toStdString());
    } catch (const std::exception &error) {
        Logger::named("BackendHost").warning(std::string("The catalogue media were not installed: ") + error.what());
    }
}

} // namespace

backend::dataconnect::RelationalStore &BackendHost::relational()
{
    if (!m_relational) {
        requireDataFolder();
        movara::traceStartUp("back end: opening the relational store");
        m_relational = std::make_unique<backend::dataconnect::RelationalStore>(
            QDir(m_dataDir).filePath("relational.sqlite").toStdString());
        // The catalogue names its clips as paths of the media endpoints, whose port is chosen when they listen.
        m_relational->setMediaAddress([this] { return m_media->baseAddress(); });
        // Both installs read one parse, let go before the store is handed out. The documents' install parses
        // its own: this store opens later, often after the first frame, and a parse kept for it from the
        // documents' opening would add itself to the start's peak.
        if (const auto catalogue = m_installsBuiltInCatalogue ? parsedBuiltInCatalogue() : std::nullopt) {
            installBuiltInCatalogue(*m_relational, *catalogue);
            if (!m_catalogueMediaFolder.isEmpty())
                installBuiltInCatalogueMedia(*m_media, *catalogue, m_catalogueMediaFolder);
        }
        keepMemberRowsOfExistingUsers(*m_relational);
        movara::traceStartUp("back end: relational store open, catalogue current");
    }
    return *m_relational;
}

void BackendHost::keepMemberRowsOfExistingUsers(backend::dataconnect::RelationalStore &store)
{
    // A store made before it kept member rows, or made anew beside existing documents, gets them once; from
    // then on every commit of a user document writes its row.
    static const std::string kRecord = "memberRowsFromUserDocuments";
    if (store.installedRecord(kRecord))
        return;
    store.inTransaction([&] {
        backend::dataconnect::BackOfficeRows rows(store);
        for (const backend::StoredDocument &user : documents().collectionAsServer("Users"))
            rows.putUser(user.id(), user.data);
        store.setInstalledRecord(kRecord, "1");
    });
}

namespace {

bool archives(const std::string &operation)
{
    return operation == "ArchiveUser" || operation == "UnarchiveUser";
}

} // namespace

std::string BackendHost::executeRelationalText(const std::string &operation, const Json &variables)
{
    if (archives(operation))
        return executeRelational(operation, variables).dump();
    auto &store = relational();
    return store.executeText(relationalCaller(), operation, variables);
}

Json BackendHost::executeRelational(const std::string &operation, const Json &variables)
{
    auto &store = relational();
    const auto caller = relationalCaller();
    if (!archives(operation))
        return store.execute(caller, operation, variables);
    Json answer;
    store.inTransaction([&] {
        answer = store.execute(caller, operation, variables);
        if (const Json &changed = answer.front(); changed.is_object())
            documents().commitAsServer({{backend::DocumentWrite::Kind::update, "Users/" + changed["id"].get<std::string>(),
                                         Json{{"isArchived", operation == "ArchiveUser"}}}});
    });
    return answer;
}

backend::dataconnect::RelationalCaller BackendHost::relationalCaller()
{
    backend::dataconnect::RelationalCaller caller{callerUid(), std::nullopt};
    if (caller.uid.empty())
        return caller;
    const auto organizationIn = [](const Json &user) -> std::optional<std::string> {
        const auto organization = user.find("organizationId");
        if (organization != user.end() && organization->is_string() && !organization->get<std::string>().empty())
            return organization->get<std::string>();
        return std::nullopt;
    };
    if (const auto user = documents().get(caller.uid, "Users/" + caller.uid)) {
        caller.organizationId = organizationIn(user->data);
        // Roles are fields that only the server writes.
        caller.isCoach = user->data.value("isCoach", Json()) == true;
        caller.isAdmin = user->data.value("isAdmin", Json()) == true;
    }
    // Read with the server's rights: the membership check needs the other user's organisation, which a member
    // who is no coach is not shown of another's record.
    caller.organizationOf = [this, organizationIn](const std::string &other) -> std::optional<std::string> {
        try {
            const auto user = documents().getAsServer("Users/" + other);
            return user ? organizationIn(user->data) : std::nullopt;
        } catch (const backend::BackendError &) {
            // No user has an id that is not one.
            return std::nullopt;
        }
    };
    // Asked as the caller, so that only the courses the document rules give them count.
    caller.hasLectureInCourse = [this, uid = caller.uid, organization = caller.organizationId](const std::string &lectureId) {
        if (!organization)
            return false;
        backend::DocumentQuery courses;
        courses.collection = "Courses";
        courses.filters = {{"assignedUserIds", "array-contains", Json(uid)},
                           {"organizationId", "==", Json(*organization)},
                           {"lectureIds", "array-contains", Json(lectureId)}};
        courses.limit = 1;
        return !documents().query(uid, courses).empty();
    };
    return caller;
}

void BackendHost::requireTaskOf(const std::string &owner, const std::string &taskPath)
{
    const auto task = documents().getAsServer(taskPath);
    if (!task)
        return;
    for (const char *field : {"uid", "userId", "ownerId"})
        if (task->data.value(field, Json()) == Json(owner))
            return;
    throw BackendError(backend::errorCodes::permissionDenied, "The task is another user's.");
}

std::optional<Account> BackendHost::signedInAccount()
{
    if (!m_signedIn)
        m_signedIn = accounts().session();
    return *m_signedIn;
}

std::string BackendHost::callerUid()
{
    const auto account = signedInAccount();
    return account ? account->uid : std::string();
}

void BackendHost::setSignedInAccount(const std::optional<Account> &account)
{
    m_signedIn = account;
    accounts().setSession(account ? std::optional<std::string>(account->uid) : std::nullopt);
    postToMain([this, account]() {
        auto listeners = m_authListeners;
        for (const auto &weak : listeners)
            if (auto listener = weak.lock())
                (*listener)(account);
    });
}

void BackendHost::setCurrentUid(const std::string &uid)
{
    postToWorker([this, uid]() {
        m_signedIn = uid.empty() ? std::optional<Account>() : std::optional<Account>(Account{uid, ""});
    });
}

BackendHost::AuthSubscription BackendHost::onAuthStateChanged(AuthListener listener)
{
    auto subscription = std::make_shared<AuthListener>(std::move(listener));
    std::erase_if(m_authListeners, [](const auto &weak) { return weak.expired(); });
    m_authListeners.push_back(subscription);
    return subscription;
}

void BackendHost::registerAccountFunctions(backend::FunctionRegistry &registry)
{
    registry.add("requestEmailLink", [this](const Json &data, const std::string &) {
        if (!data.is_object() || !data.contains("email") || !data["email"].is_string())
            throw BackendError("invalid-argument", "an e-mail address is needed");
        // The footer that asks for the link tells a malformed address from a failure by this code.
        try {
            accounts().sendSignInLink(data["email"].get<std::string>());
        } catch (const BackendError &error) {
            if (error.code() == "invalid-email")
                throw BackendError("invalid-argument", error.what());
            throw;
        }
        return Json(true);
    });
    // An administrator continues as another user: the administrator's own password confirms the request,
    // and only an account whose user document says it is an administrator gets a token.
    registry.add("getToken", [this](const Json &data, const std::string &caller) -> Json {
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        if (!data.is_object() || !data.value("uid", Json()).is_string() || !data.value("password", Json()).is_string())
            throw BackendError("invalid-argument", "a user id and a password are needed");
        const auto user = documents().get(caller, "Users/" + caller);
        const auto flag = user ? user->data.find("isAdmin") : Json::const_iterator();
        const bool isAdmin = user && flag != user->data.end() && flag->is_boolean() && flag->get<bool>();
        if (!isAdmin || !accounts().checkPassword(caller, data["password"].get<std::string>()))
            return Json();
        return accounts().createCustomToken(data["uid"].get<std::string>());
    });
    // The account goes with all its data, or nothing goes: every store removes its part first, and only
    // when all of them could is each part made final, the account itself last. The caller deletes only
    // their own account.
    registry.add("deleteAccount", [this](const Json &, const std::string &caller) {
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        std::vector<std::unique_ptr<backend::PendingRemoval>> parts;
        parts.push_back(documents().prepareUserRemoval(caller));
        parts.push_back(relational().prepareUserRemoval(caller));
        parts.push_back(media().prepareUserRemoval(caller));
        parts.push_back(accounts().prepareRemoval(caller));
        for (const auto &part : parts)
            part->commit();
        setSignedInAccount(std::nullopt);
        return Json(true);
    });
}

bool BackendHost::isWaitingFunction(const std::string &name)
{
    return AssistantFunctions::handles(name) || name == PresetAiFunction::kName ||
           name == VideoReviewFunction::kName || name == LectureAiFunction::kName || name == PoseEstimationFunction::kName;
}

std::vector<std::string> BackendHost::functionNames()
{
    std::vector<std::string> names = functions().names();
    for (const std::string &name : AssistantFunctions::names())
        names.push_back(name);
    for (const char *name : {PresetAiFunction::kName, VideoReviewFunction::kName, LectureAiFunction::kName,
                             PoseEstimationFunction::kName})
        names.emplace_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void BackendHost::callWaitingFunction(const std::string &name, const Json &data, std::function<void(Json)> done,
                                      std::function<void(const BackendError &)> failed)
{
    if (name == PresetAiFunction::kName) {
        presetAi().call(data, std::move(done), std::move(failed));
        return;
    }
    if (name == VideoReviewFunction::kName) {
        videoReview().call(data, std::move(done), std::move(failed));
        return;
    }
    if (name == LectureAiFunction::kName) {
        lectureAi().call(data, std::move(done), std::move(failed));
        return;
    }
    if (name == PoseEstimationFunction::kName) {
        poseEstimation().call(data, std::move(done), std::move(failed));
        return;
    }
    if (!m_assistants)
        m_assistants = std::make_unique<AssistantFunctions>(*this);
    m_assistants->call(name, data, std::move(done), std::move(failed));
}

PresetAiFunction &BackendHost::presetAi()
{
    if (!m_presetAi)
        m_presetAi = std::make_unique<PresetAiFunction>(*this);
    return *m_presetAi;
}

PoseEstimationFunction &BackendHost::poseEstimation()
{
    if (!m_poseEstimation)
        m_poseEstimation = std::make_unique<PoseEstimationFunction>(*this);
    return *m_poseEstimation;
}

VideoReviewFunction &BackendHost::videoReview()
{
    if (!m_videoReview)
        m_videoReview = std::make_unique<VideoReviewFunction>(*this);
    return *m_videoReview;
}

void BackendHost::setVideoReviewTimeout(std::chrono::milliseconds timeout)
{
    videoReview().setTimeout(timeout);
}

LectureAiFunction &BackendHost::lectureAi()
{
    if (!m_lectureAi)
        m_lectureAi = std::make_unique<LectureAiFunction>(*this);
    return *m_lectureAi;
}

void BackendHost::setLectureAiTimeout(std::chrono::milliseconds timeout)
{
    lectureAi().setTimeout(timeout);
}

void BackendHost::setPresetAiTimeout(std::chrono::milliseconds timeout)
{
    presetAi().setTimeout(timeout);
}

void BackendHost::setAssistantTimeout(std::chrono::milliseconds timeout)
{
    if (!m_assistants)
        m_assistants = std::make_unique<AssistantFunctions>(*this);
    m_assistants->setTimeout(timeout);
}

} // namespace movara::host
