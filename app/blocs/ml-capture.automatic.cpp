// The automatic steps of MlCaptureState that keep a take moving: followers move to the next take, and the
// main device completes a take once every clip is done and makes it startable again after a retake.
#include "blocs/ml-capture.state.h"

#include "api/ml_capture_db.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

bool allClipsAre(const std::vector<MlCaptureClip> &clips, std::initializer_list<MlCaptureClipStatus> statuses)
{
    return !clips.empty() && std::all_of(clips.begin(), clips.end(), [statuses](const MlCaptureClip &clip) {
        return std::find(statuses.begin(), statuses.end(), clip.statusEnum()) != statuses.end();
    });
}

} // namespace

void MlCaptureState::maybeAutoFollow(const MlCaptureSession &session)
{
    const std::optional<MlCaptureClip> own = ownClip();
    if (own && own->isMain)
        return;
    const std::optional<std::string> &next = session.nextSessionId;
    if (!next || next->empty() || *next == session.id || next == m_followTarget)
        return;
    m_followTarget = *next;
    const Device device{own ? own->angleEnum() : std::nullopt, own ? own->deviceLabel : std::string(),
                        own ? own->deviceName : std::string()};
    log().info("[MlCaptureState] auto-following " + session.id + " \u2192 " + *next);
    const std::string nextId = *next;
    const std::string currentExerciseId = session.exerciseId;
    QFuture<void> follow = chainFor<void>(
        this, MlCaptureDb::sessionRef(nextId).get(), [this, nextId, currentExerciseId, device](const DocumentSnapshot &snapshot) {
            std::string exerciseId = currentExerciseId;
            if (snapshot.exists && snapshot.data.is_object() && snapshot.data.value("exerciseId", Json()).is_string())
                exerciseId = snapshot.data.at("exerciseId").get<std::string>();
            leaveSession();
            const Device follower{device.angle, device.deviceLabel.empty() ? std::string("secondary") : device.deviceLabel,
                                  device.deviceName};
            return joinSessionAs(nextId, exerciseId, false, follower);
        });
    whenDone(
        this, follow, [this] { m_followTarget.reset(); },
        [this](const std::exception &error) {
            // The device is left without a session when the join failed; the next "nextSessionId" it sees,
            // also of the same session once it rejoins, is followed again.
            log().severe(std::string("[MlCaptureState] auto-follow failed: ") + error.what());
            m_followTarget.reset();
        });
}

void MlCaptureState::maybeAutoComplete(const std::string &sessionId, const std::vector<MlCaptureClip> &clips)
{
    const std::optional<MlCaptureSession> session = activeSession();
    if (!isMain() || !session || session->id != sessionId || session->statusEnum() != MlCaptureSessionStatus::stopping ||
        !allClipsAre(clips, {MlCaptureClipStatus::uploaded, MlCaptureClipStatus::failed}))
        return;
    log().info("[MlCaptureState] all " + std::to_string(clips.size()) + " clip(s) terminal \u2014 flipping session to complete");
    whenDone(this, MlCaptureDb::updateSessionStatus(sessionId, MlCaptureSessionStatus::complete), [] {},
             [](const std::exception &error) {
                 log().severe(std::string("[MlCaptureState] auto-complete write failed: ") + error.what());
             });
}

void MlCaptureState::maybeAutoIdleAfterAbort(const std::string &sessionId, const std::vector<MlCaptureClip> &clips)
{
    const std::optional<MlCaptureSession> session = activeSession();
    if (!isMain() || !session || session->id != sessionId || session->statusEnum() != MlCaptureSessionStatus::aborting ||
        !allClipsAre(clips, {MlCaptureClipStatus::joined}))
        return;
    log().info("[MlCaptureState] retake cleanup complete \u2014 flipping session to idle");
    whenDone(this, MlCaptureDb::updateSessionStatus(sessionId, MlCaptureSessionStatus::idle), [] {},
             [](const std::exception &error) {
                 log().severe(std::string("[MlCaptureState] auto-idle-after-abort write failed: ") + error.what());
             });
}

} // namespace movara
