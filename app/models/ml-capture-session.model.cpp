#include "models/ml-capture-session.model.h"

#include "models/ml-capture-timestamp.h"

namespace movara {

std::string toString(MlCaptureSessionStatus status)
{
    return std::string("MlCaptureSessionStatus.") + enumToWire(kMlCaptureSessionStatusNames, status);
}

const json::FieldTable<MlCaptureSession> MlCaptureSession::kFields = {
    json::required("id", &MlCaptureSession::id),
    json::field("name", &MlCaptureSession::name),
    json::required("exerciseId", &MlCaptureSession::exerciseId),
    json::required("status", &MlCaptureSession::status),
    json::required("createdByUid", &MlCaptureSession::createdByUid),
    json::field("organizationId", &MlCaptureSession::organizationId),
    json::field("negative", &MlCaptureSession::negative),
    json::field("nextSessionId", &MlCaptureSession::nextSessionId),
    json::field("createdAt", &MlCaptureSession::createdAt, mlcapture::timestampFromJson),
    json::field("recordStartedAt", &MlCaptureSession::recordStartedAt, mlcapture::timestampFromJson),
    json::field("recordStoppedAt", &MlCaptureSession::recordStoppedAt, mlcapture::timestampFromJson)};

MlCaptureSession MlCaptureSession::fromJson(const Json &j)
{
    return json::fromFields<MlCaptureSession>(j);
}

Json MlCaptureSession::toJson() const
{
    return json::toFields(*this);
}

MlCaptureSessionStatus MlCaptureSession::statusEnum() const
{
    return enumFromWire(kMlCaptureSessionStatusNames, status).value_or(MlCaptureSessionStatus::idle);
}

} // namespace movara
