#include "blocs/ml-capture.state.h"

#include "api/bunny-storage-upload.h"
#include "api/ml_capture_db.h"
#include "blocs/ml-capture.ids.h"
#include "sdk/field-value.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace movara {

namespace {

template <typename T> QFuture<T> refused(const std::string &message)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(MlCaptureError(message)));
}

QFuture<void> refused(const std::string &message)
{
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(MlCaptureError(message)));
}

/// The label of a device, or the given default when it has none.
std::string labelOr(const std::string &label, const char *fallback)
{
    return label.empty() ? std::string(fallback) : label;
}

} // namespace

MlCaptureState::MlCaptureState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.upload)
        m_services.upload = &media::BunnyStorageUpload::upload;
    m_liveSessions.add({});
    m_activeSession.add(std::nullopt);
    m_clips.add({});
}

MlCaptureState::~MlCaptureState() = default;

QFuture<std::string> MlCaptureState::ensureDeviceId()
{
    if (m_deviceId)
        return QtFuture::makeReadyFuture(*m_deviceId);
    // Two early callers share one read, so that a fresh installation stores one id only.
    if (m_deviceIdLoad)
        return *m_deviceIdLoad;
    IPreferences *preferences = m_services.preferences;
    QFuture<std::string> load = chainFor<std::string>(
        this, failedOnThrow([preferences] { return preferences->getAll(); }), [this, preferences](const PreferenceMap &stored) {
            const auto found = stored.find(kDeviceIdKey);
            if (found != stored.end() && std::holds_alternative<std::string>(found->second) &&
                !std::get<std::string>(found->second).empty()) {
                m_deviceId = std::get<std::string>(found->second);
                return QtFuture::makeReadyFuture(*m_deviceId);
            }
            const std::string fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            return thenFor<std::string>(this, preferences->set(kDeviceIdKey, fresh), [this, fresh] {
                m_deviceId = fresh;
                return fresh;
            });
        });
    m_deviceIdLoad = load;
    whenDone(this, load, [](const std::string &) {}, [this](const std::exception &) { m_deviceIdLoad.reset(); });
    return load;
}

void MlCaptureState::startWatchingLiveSessions()
{
    m_liveSubscription.reset();
    if (!m_services.signedInUid()) {
        log().warning("[MlCaptureState] live sessions need a signed-in user");
        m_liveSessions.add({});
        return;
    }
    QPointer<MlCaptureState> self(this);
    m_liveSubscription = MlCaptureDb::watchLiveSessions(
        [self](const std::vector<MlCaptureSession> &sessions) {
            if (self)
                self->m_liveSessions.add(sessions);
        },
        [](const std::exception &error) { log().severe(std::string("[MlCaptureState] live sessions error: ") + error.what()); });
}

void MlCaptureState::stopWatchingLiveSessions()
{
    if (m_liveSubscription)
        m_liveSubscription->cancel();
    m_liveSubscription.reset();
}

MlCaptureSession MlCaptureState::newSessionOf(const std::string &exerciseId, const std::optional<std::string> &name,
                                              bool negative) const
{
    const std::optional<std::string> uid = m_services.signedInUid();
    if (!uid)
        throw MlCaptureError("Not signed in");
    MlCaptureSession session;
    session.id = mlcapture::newSessionId(exerciseId);
    session.name = name;
    session.exerciseId = exerciseId;
    session.status = enumToWire(kMlCaptureSessionStatusNames, MlCaptureSessionStatus::idle);
    session.createdByUid = *uid;
    session.organizationId = m_services.organizationId ? m_services.organizationId() : std::nullopt;
    session.negative = negative;
    return session;
}

QFuture<MlCaptureSession> MlCaptureState::createAndJoinSession(const NewSession &request)
{
    if (!m_services.signedInUid())
        return refused<MlCaptureSession>("Not signed in");
    return chainFor<MlCaptureSession>(this, ensureDeviceId(), [this, request](const std::string &) {
        const MlCaptureSession session = newSessionOf(request.exerciseId, request.name, request.negative);
        return chainFor<MlCaptureSession>(this, MlCaptureDb::createSession(session), [this, session, request] {
            return thenFor<MlCaptureSession>(this, joinSessionAs(session.id, session.exerciseId, true, request.device),
                                             [session] { return session; });
        });
    });
}

QFuture<void> MlCaptureState::joinSession(const std::string &sessionId, const Device &device)
{
    if (!m_services.signedInUid())
        return refused("Not signed in");
    return chainFor<void>(this, ensureDeviceId(), [this, sessionId, device](const std::string &) {
        return chainFor<void>(this, MlCaptureDb::sessionRef(sessionId).get(), [this, sessionId, device](const DocumentSnapshot &snapshot) {
            if (!snapshot.exists)
                throw MlCaptureError("Session not found");
            if (!snapshot.data.is_object() || snapshot.data.empty())
                throw MlCaptureError("Session empty");
            const MlCaptureSession session = MlCaptureDb::sessionOf(snapshot.data, snapshot.id);
            if (!session.isJoinable())
                throw MlCaptureError("Session is no longer joinable (status=" + session.status + ")");
            return joinSessionAs(sessionId, session.exerciseId, false, device);
        });
    });
}

QFuture<void> MlCaptureState::joinSessionAs(const std::string &sessionId, const std::string &exerciseId, bool isMain,
                                            const Device &device)
{
    return chainFor<void>(this, ensureDeviceId(), [this, sessionId, exerciseId, isMain, device](const std::string &deviceId) {
        const std::string clipId = mlcapture::newClipId(exerciseId, device.angle);
        MlCaptureClip clip;
        clip.deviceId = deviceId;
        clip.sessionId = sessionId;
        clip.deviceLabel = device.deviceLabel;
        clip.deviceName = device.deviceName;
        clip.isMain = isMain;
        if (device.angle)
            clip.angle = enumToWire(kMlCaptureClipAngleNames, *device.angle);
        clip.status = enumToWire(kMlCaptureClipStatusNames, MlCaptureClipStatus::joined);
        Json document = clip.toJson();
        document["joinedAt"] = FieldValue::serverTimestamp();
        // The clip id becomes this device's only once its document exists, so that a refused join leaves
        // the device as it was.
        return thenFor<void>(this, MlCaptureDb::clipRef(sessionId, clipId).set(document), [this, sessionId, clipId] {
            m_ownClipId = clipId;
            attachSessionSubscriptions(sessionId);
        });
    });
}

void MlCaptureState::cancelSessionSubscriptions()
{
    ++m_subscriptionGeneration;
    for (auto *subscription : {&m_sessionSubscription, &m_clipsSubscription}) {
        if (*subscription)
            (*subscription)->cancel();
        subscription->reset();
    }
}

void MlCaptureState::attachSessionSubscriptions(const std::string &sessionId)
{
    cancelSessionSubscriptions();
    m_joinedSessionId = sessionId;
    const uint64_t generation = m_subscriptionGeneration;
    QPointer<MlCaptureState> self(this);
    const auto current = [self, generation] { return self && self->m_subscriptionGeneration == generation; };
    m_sessionSubscription = MlCaptureDb::watchSession(
        sessionId,
        [self, current](const std::optional<MlCaptureSession> &session) {
            if (!current())
                return;
            self->m_activeSession.add(session);
            emit self->activeSessionChanged();
            if (session)
                self->maybeAutoFollow(*session);
        },
        [](const std::exception &error) { log().severe(std::string("[MlCaptureState] session watch error: ") + error.what()); });
    m_clipsSubscription = MlCaptureDb::watchClips(
        sessionId,
        [self, current, sessionId](const std::vector<MlCaptureClip> &clips) {
            if (!current())
                return;
            self->m_clips.add(clips);
            emit self->clipsChanged();
            self->maybeAutoComplete(sessionId, clips);
            self->maybeAutoIdleAfterAbort(sessionId, clips);
        },
        [](const std::exception &error) { log().severe(std::string("[MlCaptureState] clips watch error: ") + error.what()); });
}

void MlCaptureState::leaveSession()
{
    cancelSessionSubscriptions();
    m_joinedSessionId.reset();
    m_ownClipId.reset();
    m_activeSession.add(std::nullopt);
    m_clips.add({});
    emit activeSessionChanged();
    emit clipsChanged();
}

QFuture<MlCaptureSession> MlCaptureState::startNewTakeAsMain()
{
    if (const auto refusal = mainRefusal("Only main may start a new take"))
        return refused<MlCaptureSession>(*refusal);
    if (!m_services.signedInUid())
        return refused<MlCaptureSession>("Not signed in");
    return chainFor<MlCaptureSession>(this, ensureDeviceId(), [this](const std::string &) {
        const MlCaptureSession old = *activeSession();
        const MlCaptureClip own = *ownClip();
        const MlCaptureSession next = newSessionOf(old.exerciseId, old.name, old.negative);
        const Device device{own.angleEnum(), labelOr(own.deviceLabel, "main"), own.deviceName};
        return chainFor<MlCaptureSession>(this, MlCaptureDb::createSession(next), [this, old, next, device] {
            return chainFor<MlCaptureSession>(this, MlCaptureDb::setNextSessionId(next.id, old.id), [this, next, device] {
                leaveSession();
                return thenFor<MlCaptureSession>(this, joinSessionAs(next.id, next.exerciseId, true, device),
                                                 [next] { return next; });
            });
        });
    });
}

std::optional<std::string> MlCaptureState::mainRefusal(const char *notMain) const
{
    if (!activeSession())
        return std::string("No active session");
    if (!isMain())
        return std::string(notMain);
    return std::nullopt;
}

QFuture<void> MlCaptureState::setStatus(MlCaptureSessionStatus status, bool stampStarted, bool stampStopped)
{
    return MlCaptureDb::updateSessionStatus(activeSession()->id, status, stampStarted, stampStopped);
}

QFuture<void> MlCaptureState::mainStartRecording()
{
    if (const auto refusal = mainRefusal("Only main may start"))
        return refused(*refusal);
    return setStatus(MlCaptureSessionStatus::recording, true, false);
}

QFuture<void> MlCaptureState::mainStopRecording()
{
    if (const auto refusal = mainRefusal("Only main may stop"))
        return refused(*refusal);
    return setStatus(MlCaptureSessionStatus::stopping, false, true);
}

QFuture<void> MlCaptureState::mainForceComplete()
{
    if (const auto refusal = mainRefusal("Only main may force-complete"))
        return refused(*refusal);
    return setStatus(MlCaptureSessionStatus::complete);
}

QFuture<void> MlCaptureState::mainRetake()
{
    if (const auto refusal = mainRefusal("Only main may retake"))
        return refused(*refusal);
    const MlCaptureSession session = *activeSession();
    if (session.statusEnum() != MlCaptureSessionStatus::recording)
        return refused("Retake only valid while recording (status=" + session.status + ")");
    return setStatus(MlCaptureSessionStatus::aborting);
}

QFuture<void> MlCaptureState::updateSessionMetadata(bool clearName, const std::optional<std::string> &exerciseId,
                                                    const std::optional<std::string> &name, std::optional<bool> negative)
{
    if (const auto refusal = mainRefusal("Only main may edit session metadata"))
        return refused(*refusal);
    return MlCaptureDb::updateSessionMetadata(activeSession()->id, exerciseId, name, clearName, negative);
}

std::optional<MlCaptureSession> MlCaptureState::activeSession() const
{
    const auto &value = m_activeSession.value();
    return value ? *value : std::nullopt;
}

std::vector<MlCaptureClip> MlCaptureState::activeClips() const
{
    return m_clips.value().value_or(std::vector<MlCaptureClip>{});
}

std::optional<MlCaptureClip> MlCaptureState::ownClip() const
{
    if (!m_deviceId)
        return std::nullopt;
    const std::vector<MlCaptureClip> clips = activeClips();
    const auto found = std::find_if(clips.begin(), clips.end(), [this](const MlCaptureClip &clip) { return clip.deviceId == *m_deviceId; });
    return found == clips.end() ? std::nullopt : std::optional<MlCaptureClip>(*found);
}

bool MlCaptureState::isMain() const
{
    const std::optional<MlCaptureClip> own = ownClip();
    return own && own->isMain;
}

} // namespace movara
