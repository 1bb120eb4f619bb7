#include "models/ml-capture-session.model.h"

#include "models/ml-capture-timestamp.h"

namespace movara {

std::string toString(MlCaptureSessionStatus status)
{
    return std::string("MlCaptureSessionStatus.") + enumToWire(kMlCaptureSessionStatusNames, status);
}

MlCaptureSession MlCaptureSession::fromJson(const Json &j)
{
    MlCaptureSession s;
    s.id = json::reqString(j, "id");
    s.name = json::optString(j, "name");
    s.exerciseId = json::reqString(j, "exerciseId");
    s.status = json::reqString(j, "status");
    s.createdByUid = json::reqString(j, "createdByUid");
    s.negative = json::optBool(j, "negative").value_or(false);
    s.nextSessionId = json::optString(j, "nextSessionId");
    s.createdAt = mlcapture::timestampFromJson(json::find(j, "createdAt"));
    s.recordStartedAt = mlcapture::timestampFromJson(json::find(j, "recordStartedAt"));
    s.recordStoppedAt = mlcapture::timestampFromJson(json::find(j, "recordStoppedAt"));
    return s;
}

Json MlCaptureSession::toJson() const
{
    Json j = {{"id", id}};
    json::put(j, "name", name);
    j["exerciseId"] = exerciseId;
    j["status"] = status;
    j["createdByUid"] = createdByUid;
    j["negative"] = negative;
    json::put(j, "nextSessionId", nextSessionId);
    json::put(j, "createdAt", createdAt);
    json::put(j, "recordStartedAt", recordStartedAt);
    json::put(j, "recordStoppedAt", recordStoppedAt);
    return j;
}

MlCaptureSessionStatus MlCaptureSession::statusEnum() const
{
    return enumFromWire(kMlCaptureSessionStatusNames, status).value_or(MlCaptureSessionStatus::idle);
}

} // namespace movara
