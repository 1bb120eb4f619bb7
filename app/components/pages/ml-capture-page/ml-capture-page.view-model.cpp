#include "components/pages/ml-capture-page/ml-capture-page.view-model.h"

#include "components/pages/ml-capture-page/ml-capture-recording-view.model.h"
#include "i18n/translations.generated.h"
#include "sdk/wake-lock.client.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QTimer>

#include <utility>

namespace movara {

namespace {

constexpr const char *kCapturePageLog = "[MlCapturePage] ";

/// The error as the capture page shows it: a refusal of the session holder or the camera is a state error.
QString captureErrorText(const std::exception &error)
{
    const QString text = QString::fromUtf8(error.what());
    return dynamic_cast<const MlCaptureError *>(&error) ? Texts::instance().devTools()->mlCapture()->badState() + text : text;
}

std::function<void(const std::exception &)> logCaptureFailure(const char *what)
{
    return [what](const std::exception &error) {
        log().warning(std::string(kCapturePageLog) + what + captureErrorText(error).toStdString());
    };
}

std::optional<std::string> trimmedCaptureText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<std::string>(trimmed.toStdString());
}

/// Whether the file lies inside the folder: the page deletes nothing else.
bool captureFileLiesInside(const QString &file, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(file).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalFile.isEmpty() && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

MlCaptureCameraController::Services withOwnCameras(const MlCapturePageViewModel::Services &services)
{
    MlCaptureCameraController::Services camera = services.camera;
    if (services.ownCameras)
        camera.cameras = services.ownCameras.get();
    return camera;
}

} // namespace

MlCapturePageViewModel::MlCapturePageViewModel(Services services, QObject *parent)
    : QObject(parent),
      m_services(std::move(services)),
      m_camera(withOwnCameras(m_services)),
      m_forceComplete(
          m_services.nowMs ? m_services.nowMs : std::function<int64_t()>([] { return QDateTime::currentMSecsSinceEpoch(); }),
          m_services.singleShot ? m_services.singleShot
                                : mlcapture::ForceCompleteWatch::SingleShot([](std::chrono::milliseconds delay, std::function<void()> callback) {
                                      QTimer::singleShot(delay, std::move(callback));
                                  }),
          [this] { emit changed(); })
{
    if (!m_services.nowMs)
        m_services.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    connect(this, &MlCapturePageViewModel::changed, this, &MlCapturePageViewModel::refreshLists);
    connect(&m_camera, &MlCaptureCameraController::changed, this, &MlCapturePageViewModel::changed);
    m_services.sessions->liveSessionsSubject().listen(this, [this](const std::vector<MlCaptureSession> &live) {
        m_live = live;
        emit changed();
    });
    if (m_services.wakeLock)
        whenDone(this, m_services.wakeLock->toggle(true), [](bool) {}, logCaptureFailure("wake lock failed: "));
    bootstrap();
}

MlCapturePageViewModel::~MlCapturePageViewModel()
{
    if (m_services.wakeLock)
        (void)m_services.wakeLock->toggle(false);
    (void)m_camera.dispose();
    m_services.sessions->stopWatchingLiveSessions();
}

void MlCapturePageViewModel::bootstrap()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_started = done->future();
    auto finish = [done] { done->finish(); };
    whenDone(
        this, m_services.sessions->ensureDeviceId(),
        [this, finish](const std::string &deviceId) {
            m_deviceId = deviceId;
            m_services.sessions->startWatchingLiveSessions();
            auto follow = [this, finish] {
                m_services.sessions->activeSessionSubject().listen(
                    this, [this](const std::optional<MlCaptureSession> &session) { onSession(session); });
                m_services.sessions->clipsSubject().listen(this, [this](const std::vector<MlCaptureClip> &clips) {
                    m_clips = clips;
                    emit changed();
                });
                finish();
            };
            whenDone(
                this, m_camera.initialize(),
                [this, follow] {
                    m_cameraReady = true;
                    m_cameraError.clear();
                    emit changed();
                    follow();
                },
                [this, follow](const std::exception &error) {
                    m_cameraError = Texts::instance().devTools()->mlCapture()->cameraInitFailed() + captureErrorText(error);
                    emit changed();
                    follow();
                });
        },
        [finish](const std::exception &error) {
            logCaptureFailure("start-up failed: ")(error);
            finish();
        });
}

void MlCapturePageViewModel::onSession(const std::optional<MlCaptureSession> &session)
{
    m_session = session;
    m_forceComplete.update(status());
    if (!session)
        clearTakeFlags();
    else
        handleSessionStatusChange(*session);
    emit changed();
}

void MlCapturePageViewModel::handleSessionStatusChange(const MlCaptureSession &session)
{
    switch (session.statusEnum()) {
    case MlCaptureSessionStatus::idle:
    case MlCaptureSessionStatus::complete:
        clearTakeFlags();
        break;
    case MlCaptureSessionStatus::recording:
        if (!m_startHandled) {
            m_startHandled = true;
            onSecondaryStart();
        }
        break;
    case MlCaptureSessionStatus::stopping:
        if (!m_stopHandled) {
            m_stopHandled = true;
            onSecondaryStop();
        }
        break;
    case MlCaptureSessionStatus::aborting:
        if (!m_abortHandled) {
            m_abortHandled = true;
            onAbort();
        }
        break;
    case MlCaptureSessionStatus::armed:
        break;
    }
}

void MlCapturePageViewModel::clearTakeFlags()
{
    m_startHandled = m_stopHandled = m_uploadStarted = m_abortHandled = false;
}

void MlCapturePageViewModel::onSecondaryStart()
{
    whenDone(
        this, m_camera.startRecording(),
        [this](int64_t startedAt) {
            whenDone(this, m_services.sessions->markOwnClipRecording(startedAt), [] {}, logCaptureFailure("start failed: "));
        },
        logCaptureFailure("start failed: "));
}

void MlCapturePageViewModel::onSecondaryStop()
{
    whenDone(
        this, m_camera.stopRecording(),
        [this](const MlCaptureRecording &recording) {
            whenDone(
                this, m_services.sessions->markOwnClipStopped(recording.durationMs),
                [this, file = recording.file] {
                    if (m_uploadStarted)
                        return;
                    m_uploadStarted = true;
                    // The holder records a failure on the clip; nothing waits for the upload here.
                    whenDone(this, m_services.sessions->uploadOwnClip(file), [] {}, logCaptureFailure("upload failed: "));
                },
                logCaptureFailure("stop failed: "));
        },
        logCaptureFailure("stop failed: "));
}

void MlCapturePageViewModel::onAbort()
{
    auto reset = [this] {
        whenDone(this, m_services.sessions->resetOwnClipForRetake(), [] {}, logCaptureFailure("abort failed: "));
    };
    if (!m_camera.isRecording()) {
        reset();
        return;
    }
    whenDone(
        this, m_camera.stopRecording(),
        [this, reset](const MlCaptureRecording &recording) {
            if (QFile::exists(recording.file)) {
                if (!captureFileLiesInside(recording.file, m_camera.recordingsFolder()))
                    log().warning(std::string(kCapturePageLog) + "could not delete aborted file: it lies outside the recordings folder");
                else if (!QFile::remove(recording.file))
                    log().warning(std::string(kCapturePageLog) + "could not delete aborted file: " + recording.file.toStdString());
            }
            reset();
        },
        logCaptureFailure("abort failed: "));
}

std::optional<MlCaptureSessionStatus> MlCapturePageViewModel::status() const
{
    return m_session ? std::optional(m_session->statusEnum()) : std::nullopt;
}

QString MlCapturePageViewModel::title() const
{
    auto *texts = Texts::instance().devTools()->mlCapture();
    if (!m_session)
        return texts->title();
    return m_session->name && !m_session->name->empty() ? QString::fromStdString(*m_session->name) : texts->sessionFallback();
}

QString MlCapturePageViewModel::createButtonText() const
{
    auto *texts = Texts::instance().devTools()->mlCapture();
    return m_cameraReady ? texts->createSession() : texts->initializingCamera();
}

QString MlCapturePageViewModel::noSessionsText() const
{
    return Texts::instance().devTools()->mlCapture()->noSessions();
}

QVariantList MlCapturePageViewModel::makeLiveSessions() const
{
    auto *texts = Texts::instance().devTools()->mlCapture();
    QVariantList list;
    for (const MlCaptureSession &session : m_live)
        list.append(QVariantMap{
            {QStringLiteral("title"), mlcapture::sessionTitle(session)},
            {QStringLiteral("subtitle"), texts->exerciseLine(QString::fromStdString(session.exerciseId)) +
                                             texts->statusMark(QString::fromStdString(session.status))},
            {QStringLiteral("joinable"), session.isJoinable()},
            {QStringLiteral("statusText"), QString::fromStdString(session.status)}});
    return list;
}

void MlCapturePageViewModel::refreshLists()
{
    auto refresh = [this](QVariantList &list, QVariantList fresh, void (MlCapturePageViewModel::*notify)()) {
        if (list == fresh)
            return;
        list = std::move(fresh);
        emit(this->*notify)();
    };
    refresh(m_liveList, makeLiveSessions(), &MlCapturePageViewModel::liveSessionsChanged);
    refresh(m_chipList, makeChips(), &MlCapturePageViewModel::chipsChanged);
    refresh(m_controlList, makeControls(), &MlCapturePageViewModel::controlsChanged);
}

QString MlCapturePageViewModel::stripTitle() const
{
    return m_session ? mlcapture::sessionTitle(*m_session) + QStringLiteral(" \u00b7 ") + QString::fromStdString(m_session->status)
                     : QString();
}

QString MlCapturePageViewModel::stripSubtitle() const
{
    return m_session ? mlcapture::sessionExerciseLine(*m_session) : QString();
}

bool MlCapturePageViewModel::editEnabled() const
{
    return m_session && mlcapture::canEdit(m_session->statusEnum());
}

QVariantList MlCapturePageViewModel::makeChips() const
{
    QVariantList list;
    for (const MlCaptureClip &clip : m_clips)
        list.append(QVariantMap{{QStringLiteral("text"), mlcapture::clipChipText(clip, m_deviceId)},
                                {QStringLiteral("color"), mlcapture::clipStatusColor(clip.statusEnum())}});
    return list;
}

bool MlCapturePageViewModel::previewReady() const
{
    return m_camera.controller() && m_camera.controller()->isInitialized();
}

double MlCapturePageViewModel::previewAspect() const
{
    const QSize size = m_camera.controller() ? m_camera.controller()->previewSize() : QSize();
    return size.isValid() && size.width() > 0 ? double(size.height()) / size.width() : 0.75;
}

bool MlCapturePageViewModel::switchCameraEnabled() const
{
    return m_session && mlcapture::canSwitchCamera(m_session->statusEnum());
}

bool MlCapturePageViewModel::isMain() const
{
    const auto own = m_services.sessions->ownClip();
    return own && own->isMain;
}

QVariantList MlCapturePageViewModel::makeControls() const
{
    QVariantList list;
    if (!m_session || !isMain())
        return list;
    for (const auto &control : mlcapture::mainControls(m_session->statusEnum(), m_forceComplete.eligible()))
        list.append(control.toVariant());
    return list;
}

QString MlCapturePageViewModel::statusLabel() const
{
    return m_session ? mlcapture::secondaryLabel(m_session->statusEnum()) : QString();
}

QStringList MlCapturePageViewModel::angleOptions() const
{
    return mlcapture::angleOptions();
}

void MlCapturePageViewModel::setSheet(Sheet sheet, QVariantMap form)
{
    m_sheet = sheet;
    m_sheetForm = std::move(form);
    emit sheetChanged();
}

void MlCapturePageViewModel::closeSheet()
{
    m_joinTarget.reset();
    setSheet(Sheet::None);
}

MlCaptureDevice MlCapturePageViewModel::deviceOf(const QString &label, const char *blankLabel, int angleIndex) const
{
    return MlCaptureDevice{.angle = mlcapture::angleAt(angleIndex),
                           .deviceLabel = trimmedCaptureText(label).value_or(blankLabel),
                           .deviceName = m_services.deviceName};
}

void MlCapturePageViewModel::openCreateSheet()
{
    if (!m_cameraReady)
        return;
    setSheet(Sheet::Create, {{QStringLiteral("exerciseId"), QString()},
                             {QStringLiteral("name"), QString()},
                             {QStringLiteral("deviceLabel"), QStringLiteral("main")},
                             {QStringLiteral("angleIndex"), mlcapture::angleIndex(MlCaptureClipAngle::side)},
                             {QStringLiteral("negative"), false}});
}

void MlCapturePageViewModel::submitCreate(const QString &exerciseId, const QString &name, const QString &deviceLabel,
                                          int angleIndex, bool negative)
{
    const auto exercise = trimmedCaptureText(exerciseId);
    if (!exercise)
        return;
    MlCaptureNewSession request{.device = deviceOf(deviceLabel, "main", angleIndex),
                                .exerciseId = *exercise,
                                .name = trimmedCaptureText(name),
                                .negative = negative};
    whenDone(
        this, m_services.sessions->createAndJoinSession(request),
        [this](const MlCaptureSession &) {
            if (m_sheet == Sheet::Create)
                closeSheet();
            emit changed();
        },
        [this](const std::exception &error) { emit snack(Texts::instance().devTools()->mlCapture()->createFailed() + captureErrorText(error)); });
}

void MlCapturePageViewModel::openJoinSheet(int index)
{
    if (!m_cameraReady || index < 0 || index >= int(m_live.size()))
        return;
    m_joinTarget = m_live[size_t(index)];
    setSheet(Sheet::Join, {{QStringLiteral("title"), Texts::instance().devTools()->mlCapture()->joinTitle(mlcapture::sessionTitle(*m_joinTarget))},
                           {QStringLiteral("subtitle"), mlcapture::sessionExerciseLine(*m_joinTarget)},
                           {QStringLiteral("deviceLabel"), QStringLiteral("cam-") + QString::number(m_services.nowMs() % 100)},
                           {QStringLiteral("angleIndex"), mlcapture::angleIndex(MlCaptureClipAngle::angled)}});
}

void MlCapturePageViewModel::submitJoin(const QString &deviceLabel, int angleIndex)
{
    if (!m_joinTarget)
        return;
    whenDone(
        this, m_services.sessions->joinSession(m_joinTarget->id, deviceOf(deviceLabel, "secondary", angleIndex)),
        [this] {
            if (m_sheet == Sheet::Join)
                closeSheet();
            emit changed();
        },
        [this](const std::exception &error) { emit snack(Texts::instance().devTools()->mlCapture()->joinFailed() + captureErrorText(error)); });
}

void MlCapturePageViewModel::openEditSheet()
{
    if (!m_session)
        return;
    const auto own = m_services.sessions->ownClip();
    const bool main = own && own->isMain;
    auto *texts = Texts::instance().devTools()->mlCapture();
    QStringList readOnly{texts->exerciseLine(QString::fromStdString(m_session->exerciseId))};
    if (m_session->name && !m_session->name->empty())
        readOnly << texts->nameLine(QString::fromStdString(*m_session->name));
    readOnly << (m_session->negative ? texts->negativeYes() : texts->negativeNo());
    setSheet(Sheet::Edit, {{QStringLiteral("isMain"), main},
                           {QStringLiteral("exerciseId"), QString::fromStdString(m_session->exerciseId)},
                           {QStringLiteral("name"), QString::fromStdString(m_session->name.value_or(""))},
                           {QStringLiteral("deviceLabel"), own ? QString::fromStdString(own->deviceLabel) : QString()},
                           {QStringLiteral("angleIndex"), mlcapture::angleIndex(own ? own->angleEnum() : std::nullopt)},
                           {QStringLiteral("negative"), m_session->negative},
                           {QStringLiteral("readOnlyLines"), readOnly}});
}

void MlCapturePageViewModel::submitEdit(const QString &exerciseId, const QString &name, const QString &deviceLabel,
                                        int angleIndex, bool negative)
{
    IMlCaptureSessions *sessions = m_services.sessions;
    const auto angle = mlcapture::angleAt(angleIndex);
    const auto label = deviceLabel.trimmed().toStdString();
    auto saveClip = [sessions, angle, label] { return sessions->updateOwnClipMetadata(angle, !angle, label); };
    QFuture<void> saved;
    if (m_sheetForm.value(QStringLiteral("isMain")).toBool()) {
        const auto trimmedName = trimmedCaptureText(name);
        saved = sessions->updateSessionMetadata(!trimmedName, exerciseId.trimmed().toStdString(), trimmedName, negative)
                    .then(saveClip)
                    .unwrap();
    } else {
        saved = saveClip();
    }
    whenDone(
        this, saved,
        [this] {
            if (m_sheet == Sheet::Edit)
                closeSheet();
            emit changed();
        },
        [this](const std::exception &error) { emit snack(Texts::instance().devTools()->mlCapture()->saveFailed() + captureErrorText(error)); });
}

void MlCapturePageViewModel::runAction(QFuture<void> action, const QString &failurePrefix)
{
    whenDone(
        this, std::move(action), [this] { emit changed(); },
        [this, failurePrefix](const std::exception &error) { emit snack(failurePrefix + captureErrorText(error)); });
}

void MlCapturePageViewModel::act(const QString &action)
{
    IMlCaptureSessions *sessions = m_services.sessions;
    if (action == QLatin1String("start"))
        runAction(sessions->mainStartRecording(), Texts::instance().devTools()->mlCapture()->startFailed());
    else if (action == QLatin1String("stop"))
        runAction(sessions->mainStopRecording(), Texts::instance().devTools()->mlCapture()->stopFailed());
    else if (action == QLatin1String("forceComplete"))
        runAction(sessions->mainForceComplete(), Texts::instance().devTools()->mlCapture()->forceCompleteFailed());
    else if (action == QLatin1String("newTake"))
        runAction(sessions->startNewTakeAsMain().then([](const MlCaptureSession &) {}), Texts::instance().devTools()->mlCapture()->newTakeFailed());
    else if (action == QLatin1String("switchCamera"))
        runAction(m_camera.switchCamera(), Texts::instance().devTools()->mlCapture()->cameraSwitchFailed());
    else if (action == QLatin1String("edit"))
        openEditSheet();
    else if (action == QLatin1String("retake")) {
        m_retakeAsked = true;
        emit changed();
    } else if (action == QLatin1String("leave")) {
        sessions->leaveSession();
        emit changed();
    }
}

void MlCapturePageViewModel::answerRetake(bool discard)
{
    if (!m_retakeAsked)
        return;
    m_retakeAsked = false;
    emit changed();
    if (discard)
        runAction(m_services.sessions->mainRetake(), Texts::instance().devTools()->mlCapture()->retakeFailed());
}

} // namespace movara
