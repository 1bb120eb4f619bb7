#include "api/ml_capture_db.h"

#include "api/firestore/_base.h"
#include "sdk/field-value.h"

#include <algorithm>

namespace movara {

using firestore::database;
using firestore::pathSegment;

namespace {

MlCaptureSession captureSessionOf(const Json &data, const std::string &id)
{
    Json copy = firestore::deepCastMap(data);
    copy["id"] = id;
    return MlCaptureSession::fromJson(copy);
}

bool captureSessionIsLive(const MlCaptureSession &session)
{
    return session.status == "idle" || session.status == "armed" || session.status == "recording" ||
           session.status == "stopping";
}

/// The record read from a snapshot, or none after telling onError why it did not read.
template <typename T, typename Read> std::optional<T> readOrReport(const ErrorListener &onError, Read read)
{
    try {
        return read();
    } catch (const std::exception &error) {
        if (onError)
            onError(error);
        return std::nullopt;
    }
}

} // namespace

MlCaptureSession MlCaptureDb::sessionOf(const Json &data, const std::string &id)
{
    return captureSessionOf(data, id);
}

DocumentReference MlCaptureDb::sessionRef(const std::string &sessionId)
{
    return database().collection("MlCaptureSessions").doc(pathSegment(sessionId));
}

CollectionReference MlCaptureDb::clipsRef(const std::string &sessionId)
{
    return sessionRef(sessionId).collection("clips");
}

DocumentReference MlCaptureDb::clipRef(const std::string &sessionId, const std::string &clipId)
{
    return clipsRef(sessionId).doc(pathSegment(clipId));
}

QFuture<void> MlCaptureDb::createSession(const MlCaptureSession &session)
{
    return firestore::failedOnThrow([&] {
        Json data = session.toJson();
        data["createdAt"] = FieldValue::serverTimestamp();
        return sessionRef(session.id).set(data);
    });
}

QFuture<void> MlCaptureDb::updateSessionStatus(const std::string &sessionId, MlCaptureSessionStatus status,
                                               bool stampStarted, bool stampStopped)
{
    return firestore::failedOnThrow([&] {
        Json fields = {{"status", enumToWire(kMlCaptureSessionStatusNames, status)}};
        if (stampStarted)
            fields["recordStartedAt"] = FieldValue::serverTimestamp();
        if (stampStopped)
            fields["recordStoppedAt"] = FieldValue::serverTimestamp();
        return sessionRef(sessionId).update(fields);
    });
}

QFuture<void> MlCaptureDb::updateSessionMetadata(const std::string &sessionId, const std::optional<std::string> &exerciseId,
                                                 const std::optional<std::string> &name, bool clearName,
                                                 std::optional<bool> negative)
{
    return firestore::failedOnThrow([&] {
        Json fields = Json::object();
        if (exerciseId)
            fields["exerciseId"] = *exerciseId;
        if (clearName)
            fields["name"] = FieldValue::deleteField();
        else if (name)
            fields["name"] = *name;
        fields["negative"] = negative ? Json(*negative) : Json();
        return sessionRef(sessionId).update(fields);
    });
}

QFuture<void> MlCaptureDb::setNextSessionId(const std::string &nextSessionId, const std::string &sessionId)
{
    return firestore::failedOnThrow([&] { return sessionRef(sessionId).update(Json{{"nextSessionId", nextSessionId}}); });
}

QFuture<void> MlCaptureDb::updateClip(const std::string &clipId, const std::string &sessionId, const MlCaptureClipUpdate &update)
{
    return firestore::failedOnThrow([&] {
        Json fields = Json::object();
        if (update.status)
            fields["status"] = enumToWire(kMlCaptureClipStatusNames, *update.status);
        if (update.videoStartUtc)
            fields["videoStartUtc"] = *update.videoStartUtc;
        if (update.uploadProgress)
            fields["uploadProgress"] = *update.uploadProgress;
        if (update.bunnyUrl)
            fields["bunnyUrl"] = *update.bunnyUrl;
        if (update.durationMs)
            fields["durationMs"] = *update.durationMs;
        if (update.errorMessage)
            fields["errorMessage"] = *update.errorMessage;
        if (update.deviceLabel)
            fields["deviceLabel"] = *update.deviceLabel;
        if (update.clearAngle)
            fields["angle"] = FieldValue::deleteField();
        else if (update.angle)
            fields["angle"] = enumToWire(kMlCaptureClipAngleNames, *update.angle);
        if (fields.empty())
            return QtFuture::makeReadyFuture();
        return clipRef(sessionId, clipId).update(fields);
    });
}

QFuture<void> MlCaptureDb::resetClipRecordingState(const std::string &clipId, const std::string &sessionId)
{
    return firestore::failedOnThrow([&] {
        const Json removed = FieldValue::deleteField();
        return clipRef(sessionId, clipId)
            .update(Json{{"status", "joined"},
                         {"uploadProgress", 0},
                         {"videoStartUtc", removed},
                         {"durationMs", removed},
                         {"bunnyUrl", removed},
                         {"errorMessage", removed}});
    });
}

std::unique_ptr<ListenerRegistration> MlCaptureDb::watchSession(
    const std::string &sessionId, std::function<void(const std::optional<MlCaptureSession> &)> onChange, ErrorListener onError)
{
    return sessionRef(sessionId).snapshots(
        [onChange, onError](const DocumentSnapshot &snapshot) {
            if (!snapshot.exists || !snapshot.data.is_object()) {
                onChange(std::nullopt);
                return;
            }
            if (const auto session = readOrReport<MlCaptureSession>(onError, [&] { return captureSessionOf(snapshot.data, snapshot.id); }))
                onChange(*session);
        },
        onError);
}

std::unique_ptr<ListenerRegistration> MlCaptureDb::watchClips(const std::string &sessionId,
                                                              std::function<void(const std::vector<MlCaptureClip> &)> onChange,
                                                              ErrorListener onError)
{
    return clipsRef(sessionId).orderBy("joinedAt").snapshots(
        [onChange, onError](const QuerySnapshot &snapshot) {
            const auto clips = readOrReport<std::vector<MlCaptureClip>>(onError, [&] {
                std::vector<MlCaptureClip> read;
                for (const auto &document : snapshot.docs)
                    read.push_back(MlCaptureClip::fromJson(document.data));
                return read;
            });
            if (clips)
                onChange(*clips);
        },
        onError);
}

std::unique_ptr<ListenerRegistration> MlCaptureDb::watchLiveSessions(
    std::function<void(const std::vector<MlCaptureSession> &)> onChange, ErrorListener onError)
{
    return database().collection("MlCaptureSessions").snapshots(
        [onChange, onError](const QuerySnapshot &snapshot) {
            const auto sessions = readOrReport<std::vector<MlCaptureSession>>(onError, [&] {
                std::vector<MlCaptureSession> live;
                for (const auto &document : snapshot.docs) {
                    MlCaptureSession session = captureSessionOf(document.data, document.id);
                    if (captureSessionIsLive(session))
                        live.push_back(std::move(session));
                }
                return live;
            });
            if (!sessions)
                return;
            std::vector<MlCaptureSession> sorted = *sessions;
            std::stable_sort(sorted.begin(), sorted.end(), [](const MlCaptureSession &a, const MlCaptureSession &b) {
                if (a.createdAt && b.createdAt)
                    return *a.createdAt > *b.createdAt;
                return a.createdAt.has_value() && !b.createdAt.has_value();
            });
            onChange(sorted);
        },
        onError);
}

} // namespace movara
