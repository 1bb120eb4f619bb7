// The set note page's reach into the App: the documents, storage and media it reads and writes, this root's
// dialogs and navigator, and the quick look that shows it inside a dialog.
#include "set-note-pages.service.h"

#include "root/root-context.h"
#include "root/services/chat-pages.service.h"
#include "root/services/root-services.h"

#include "api/analytics-logging.h"
#include "api/attachment-url-resolver.h"
#include "api/bunnycdn-signed.h"
#include "api/firestore/content.h"
#include "api/functions.h"
#include "api/storage.h"
#include "root/services/app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "blocs/message-thread.state.h"
#include "components/pages/exercise-set-note.page/exercise-set-note-pages.h"
#include "components/pages/exercise-set-note.page/set-video-download.h"
#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/media/media-services.h"
#include "components/shared/media/video-edit.page-model.h"
#include "models/app-data-folder.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"
#include "auto_router/stack-router.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QStandardPaths>

#include <filesystem>

namespace movara {

namespace {

/// Writes the bytes into the downloads folder under the suggested name, numbered when the name is taken;
/// the desktop has no save dialog service, and the folder is where a browser would put the file.
QFuture<void> saveIntoDownloads(const QString &extension, const QByteArray &bytes, const QString &suggestedName)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No downloads folder")));
    const QString base = QFileInfo(suggestedName).completeBaseName();
    QString path = folder.filePath(base + QLatin1Char('.') + extension);
    for (int n = 1; QFile::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error(file.errorString().toStdString())));
    return QtFuture::makeReadyFuture();
}

} // namespace

SetNotePages::SetNotePages(RootContext &root) : m_root(root) {}

ExerciseSetNotePageViewModel::Services SetNotePages::pageServices()
{
    AppServices &app = m_root.app();
    static QNetworkAccessManager *network = new QNetworkAccessManager(qApp);
    ExerciseSetNotePageViewModel::Services s;
    ExerciseReviewState::Services &review = s.review;
    review.signedInUid = [&app] { return app.auth().uid(); };
    review.fetchExerciseEntry = [](const std::string &uid, const std::string &entryId) {
        return firestore::fetchExerciseEntry(uid, entryId);
    };
    review.getMessageThread = [&app](const std::string &id) { return app.messageThreads().getMessageThread(id); };
    review.getSingleMessage = [&app](const std::string &messageId, const std::string &threadId) {
        return app.messageThreads().getSingleMessage(messageId, threadId);
    };
    review.listenDocument = &firestore::listenDocumentData;
    review.markSetFeedbackSeen = &firestore::markExerciseEntrySetFeedbackSeen;
    review.storageDownloadUrl = [](const std::string &path) {
        IStorageDownloadUrls *storage = KitServices::current().storage();
        return storage ? storage->downloadUrl(path)
                       : QtFuture::makeExceptionalFuture<std::string>(
                             std::make_exception_ptr(std::runtime_error("No object storage")));
    };
    review.httpGet = [](const std::string &url) { return fetchVideoBody(*network, url); };
    review.downloadAttachment = [](const FileAttachment &attachment) { return media::downloadAttachment(attachment); };
    review.saveFile = &saveIntoDownloads;
    review.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    review.dialogs = &m_root.commonDialogs();
    review.callFunction = [](const std::string &name, const Json &request) {
        if (name == "reviewVideoExercise")
            return functions::reviewVideoExercise(request);
        if (name == "runPoseEstimation")
            return functions::runPoseEstimation(request);
        return functions::generateMistakeAnnotationImages(request);
    };
    review.isCoach = [&app] {
        const std::optional<User> user = app.auth().user();
        return user && user->isCoach.value_or(false);
    };
    review.organizationId = [&app] {
        const std::optional<User> user = app.auth().user();
        return user ? user->organizationId : std::nullopt;
    };
    review.locale = [] { return services::currentLanguageCode().value_or("en"); };
    review.readOwnFile = [](const std::filesystem::path &file) -> std::optional<QByteArray> {
        if (!isInsideAppDataFolder(file))
            return std::nullopt;
        QFile opened(QString::fromStdString(file.string()));
        if (!opened.open(QIODevice::ReadOnly))
            return std::nullopt;
        return opened.readAll();
    };
    review.resolvePlaybackUrl = [](const FileAttachment &attachment) {
        return AttachmentUrlResolver::instance().resolvePlaybackUrl(attachment);
    };
    review.logEvent = [this](const std::string &name, const Json &properties) {
        leaveRunning(&m_root, analytics::logEvent(name, properties), "Logging " + name);
    };
    review.getPreset = [&app](const std::string &id) { return app.presets().getPreset(id); };
    review.addOrUpdatePreset = [&app](const ExercisePreset &preset) {
        return app.presets().addOrUpdatePreset(preset).then([](const std::shared_ptr<ExercisePreset> &) {});
    };
    review.showSnackbar = [this](const QString &text, bool error) {
        if (error)
            m_root.snackbars().showError(text);
        else
            m_root.snackbars().showSuccess(text);
    };
    s.signedInUser = [&app] { return app.auth().user(); };
    s.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    s.pushExerciseEntry = [](const std::string &owner, const BaseExerciseWorkout &exercise) {
        return firestore::pushExerciseEntry(owner, exercise);
    };
    s.pickVideo = [&app] { return app.fileSelection.handleFileSelection("video"); };
    s.removeLocalFile = [](const FileAttachment::LocalFile &file) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    };
    s.fileExists = [](const FileAttachment::LocalFile &file) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(file, ignored);
    };
    s.deleteSignedVideo = [](const std::string &id) { return media::deleteSignedVideo(id); };
    s.deleteLegacyVideo = [](const std::string &id) { return media::deleteLegacyBunnyCDNVideo(id); };
    s.resolvePlaybackUrl = [](const FileAttachment &attachment) {
        return AttachmentUrlResolver::instance().resolvePlaybackUrl(attachment);
    };
    s.storeVideoRecordings = [] { return services::storeVideoRecording(); };
    s.logEvent = [this](const std::string &name, const Json &properties) {
        leaveRunning(&m_root, analytics::logEvent(name, properties), "Logging " + name);
    };
    s.openWorkoutLog = [this](const std::string &threadId) {
        WorkoutLogRoute::Options options;
        options.workoutThreadId = threadId;
        options.showAppBar = true;
        m_root.navigator()->push(WorkoutLogRoute(options));
    };
    s.closePage = [this] { m_root.navigator()->pop(); };
    s.makeChatThreadState = [this](const MessageThread &thread, const std::optional<Message> &submission, QObject *parent) {
        ChatThreadState::Options options;
        options.focusedMessage = submission;
        options.selectedPresetId = submission ? submission->referencingPresetId : std::nullopt;
        return new ChatThreadState(thread, std::move(options), m_root.services().chatPages().threadServices(), parent);
    };
    s.dialogs = &m_root.commonDialogs();
    review.editVideo = [this, &app](const PickedVideo &video) {
        VideoEditPageModel::Services page;
        page.editing = &app.mediaProcessing;
        page.makePlayer = [] { return std::unique_ptr<IVideoEditPlayer>(std::make_unique<QtVideoEditPlayer>()); };
        page.showError = [this](const QString &message) { (void)m_root.commonDialogs().showErrorDialog(message, message); };
        return openVideoEditPage(m_root.commonDialogs(), video, page);
    };
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    s.setRecordingsFolder = cache.filePath(QStringLiteral("set-recordings"));
    s.editedVideosFolder = cache.filePath(QStringLiteral("edited-videos"));
    return s;
}

QFuture<void> SetNotePages::showPeek(const ExerciseSetNoteRouteArgs &args)
{
    auto id = std::make_shared<int>(-1);
    ExerciseSetNotePageViewModel::Services services = pageServices();
    services.closePage = [this, id] { m_root.dialogs().close(*id, {}); };
    ExerciseSetNotePageViewModel::Inputs inputs = setnote::inputsOf(args);
    inputs.isPeek = true;
    auto *page = new ExerciseSetNotePageViewModel(std::move(services), std::move(inputs));
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Peek;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/ExerciseSetNotePage/ExerciseSetNotePage.qml"));
    request.bodyModel = page;
    DialogStack::Shown shown = m_root.dialogs().show(std::move(request));
    *id = shown.id;
    return shown.outcome.then(continuationAnchor(), [page](const DialogOutcome &) { page->deleteLater(); });
}

} // namespace movara
