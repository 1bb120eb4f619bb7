#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

enum class MlCaptureClipStatus { joined, recording, stopping, stopped, uploading, uploaded, failed };

inline constexpr WireName<MlCaptureClipStatus> kMlCaptureClipStatusNames[] = {
    {MlCaptureClipStatus::joined, "joined"},       {MlCaptureClipStatus::recording, "recording"},
    {MlCaptureClipStatus::stopping, "stopping"},   {MlCaptureClipStatus::stopped, "stopped"},
    {MlCaptureClipStatus::uploading, "uploading"}, {MlCaptureClipStatus::uploaded, "uploaded"},
    {MlCaptureClipStatus::failed, "failed"},
};

enum class MlCaptureClipAngle { front, side, back, angled };

inline constexpr WireName<MlCaptureClipAngle> kMlCaptureClipAngleNames[] = {
    {MlCaptureClipAngle::front, "front"},
    {MlCaptureClipAngle::side, "side"},
    {MlCaptureClipAngle::back, "back"},
    {MlCaptureClipAngle::angled, "angled"},
};

/// "MlCaptureClipStatus." and the value's name.
std::string toString(MlCaptureClipStatus status);
/// "MlCaptureClipAngle." and the value's name.
std::string toString(MlCaptureClipAngle angle);

/// One device's clip in a capture session; its id is the document id.
class MlCaptureClip {
public:
    /// The capturing device's stable id.
    std::string deviceId;
    std::string sessionId;
    /// The label the user gave the device.
    std::string deviceLabel;
    /// The device's own name.
    std::string deviceName;
    bool isMain = false;
    /// An MlCaptureClipAngle name.
    std::optional<std::string> angle;
    /// Epoch milliseconds.
    std::optional<int64_t> joinedAt;
    /// When this device's recording started.
    std::optional<int64_t> videoStartUtc;
    /// An MlCaptureClipStatus name; other names are kept as stored.
    std::string status;
    double uploadProgress = 0.0;
    /// The uploaded video on the content-delivery network.
    std::optional<std::string> bunnyUrl;
    std::optional<int64_t> durationMs;
    std::optional<std::string> errorMessage;

    static MlCaptureClip fromJson(const Json &j);
    Json toJson() const;

    /// Joined when "status" names no known value.
    MlCaptureClipStatus statusEnum() const;
    /// None when "angle" is absent or names no known value.
    std::optional<MlCaptureClipAngle> angleEnum() const;

    bool operator==(const MlCaptureClip &) const = default;
};

} // namespace movara
