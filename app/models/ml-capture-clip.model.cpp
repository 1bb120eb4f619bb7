#include "models/ml-capture-clip.model.h"

#include "models/ml-capture-timestamp.h"

namespace movara {

std::string toString(MlCaptureClipStatus status)
{
    return std::string("MlCaptureClipStatus.") + enumToWire(kMlCaptureClipStatusNames, status);
}

std::string toString(MlCaptureClipAngle angle)
{
    return std::string("MlCaptureClipAngle.") + enumToWire(kMlCaptureClipAngleNames, angle);
}

MlCaptureClip MlCaptureClip::fromJson(const Json &j)
{
    MlCaptureClip c;
    c.deviceId = json::reqString(j, "deviceId");
    c.sessionId = json::reqString(j, "sessionId");
    c.deviceLabel = json::reqString(j, "deviceLabel");
    c.deviceName = json::reqString(j, "deviceName");
    c.isMain = json::reqBool(j, "isMain");
    c.angle = json::optString(j, "angle");
    c.joinedAt = mlcapture::timestampFromJson(json::find(j, "joinedAt"));
    c.videoStartUtc = mlcapture::timestampFromJson(json::find(j, "videoStartUtc"));
    c.status = json::reqString(j, "status");
    c.uploadProgress = json::optDouble(j, "uploadProgress").value_or(0.0);
    c.bunnyUrl = json::optString(j, "bunnyUrl");
    c.durationMs = json::optInt(j, "durationMs");
    c.errorMessage = json::optString(j, "errorMessage");
    return c;
}

Json MlCaptureClip::toJson() const
{
    Json j = {{"deviceId", deviceId},
              {"sessionId", sessionId},
              {"deviceLabel", deviceLabel},
              {"deviceName", deviceName},
              {"isMain", isMain}};
    json::put(j, "angle", angle);
    json::put(j, "joinedAt", joinedAt);
    json::put(j, "videoStartUtc", videoStartUtc);
    j["status"] = status;
    j["uploadProgress"] = uploadProgress;
    json::put(j, "bunnyUrl", bunnyUrl);
    json::put(j, "durationMs", durationMs);
    json::put(j, "errorMessage", errorMessage);
    return j;
}

MlCaptureClipStatus MlCaptureClip::statusEnum() const
{
    return enumFromWire(kMlCaptureClipStatusNames, status).value_or(MlCaptureClipStatus::joined);
}

std::optional<MlCaptureClipAngle> MlCaptureClip::angleEnum() const
{
    return angle ? enumFromWire(kMlCaptureClipAngleNames, *angle) : std::nullopt;
}

} // namespace movara
