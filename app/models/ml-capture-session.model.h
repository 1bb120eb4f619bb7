#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

enum class MlCaptureSessionStatus { idle, armed, recording, stopping, aborting, complete };

inline constexpr WireName<MlCaptureSessionStatus> kMlCaptureSessionStatusNames[] = {
    {MlCaptureSessionStatus::idle, "idle"},           {MlCaptureSessionStatus::armed, "armed"},
    {MlCaptureSessionStatus::recording, "recording"}, {MlCaptureSessionStatus::stopping, "stopping"},
    {MlCaptureSessionStatus::aborting, "aborting"},   {MlCaptureSessionStatus::complete, "complete"},
};

/// "MlCaptureSessionStatus." and the value's name.
std::string toString(MlCaptureSessionStatus status);

/// A capture session in which several devices film one exercise from different angles; the main device
/// creates it and starts and stops the recording.
class MlCaptureSession {
public:
    std::string id;
    std::optional<std::string> name;
    std::string exerciseId;
    /// An MlCaptureSessionStatus name; other names are kept as stored.
    std::string status;
    /// User id of the main device's user.
    std::string createdByUid;
    /// The creator's organisation, whose coaches may see and join the session.
    std::optional<std::string> organizationId;
    bool negative = false;
    /// The session of the next take.
    std::optional<std::string> nextSessionId;
    /// Epoch milliseconds.
    std::optional<int64_t> createdAt;
    std::optional<int64_t> recordStartedAt;
    std::optional<int64_t> recordStoppedAt;

    /// The document readers put the document id under "id" first.
    /// The keys, in written order.
    static const json::FieldTable<MlCaptureSession> kFields;
    static MlCaptureSession fromJson(const Json &j);
    Json toJson() const;

    /// Idle when "status" names no known value.
    MlCaptureSessionStatus statusEnum() const;
    bool isJoinable() const { return statusEnum() == MlCaptureSessionStatus::idle; }

    bool operator==(const MlCaptureSession &) const = default;
};

} // namespace movara
