#pragma once

#include "host/services/pose-landmarks/pose-landmarker.h"

#include "backend/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::host::pose {

/// The landmarks found in one frame of a set's video, none when the model found nobody.
struct AnalysedFrame {
    int64_t timeMs = 0;
    std::optional<DetectedPoseLandmarks> pose;
};

/// How the repetitions are told apart: the joint whose angle is watched and, when the exercise names them, the
/// angles of its flexed and extended positions.
struct RepRule {
    std::optional<std::string> trackingJoint;
    std::optional<double> flexedThreshold;
    std::optional<double> extendedThreshold;
    bool startsFlexed = false;

    /// From the exercise's rep-tracking configuration ("trackingJoint", "flexedThreshold", "extendedThreshold",
    /// "startsFlexed"); an absent or unreadable one gives a rule that chooses the joint from the video.
    static RepRule fromConfig(const backend::Json &config);
};

/// The frame of one end of a repetition: its place in the frames and the joint's angle there.
struct RepEnd {
    size_t frame = 0;
    double angle = 0;
};

/// One counted repetition, from its resting position (top) through its turning point (bottom) and back.
struct CountedRep {
    RepEnd top;
    RepEnd bottom;
};

/// What the frames of a set show: the watched joint and side, its angle in every frame where it was seen, and the
/// repetitions counted.
struct RepAnalysis {
    std::string joint;
    std::string side;
    /// Degrees, per frame; none where the joint's points were not seen.
    std::vector<std::optional<double>> angles;
    std::vector<CountedRep> reps;
};

/// The positions in a video of the length at which frames are analysed: evenly spaced, at most `most` of them and
/// no closer than `closest` milliseconds, the first half a step in.
std::vector<int64_t> sampleTimes(int64_t durationMs, size_t most, int64_t closest);

/// The unsigned angle in degrees at b between a and c, in the picture's plane.
double angleAt(const PoseLandmark &a, const PoseLandmark &b, const PoseLandmark &c);

/// The joint's angle on the side in the pose, none when one of its three points is unlikely to be seen.
std::optional<double> jointAngle(const DetectedPoseLandmarks &pose, const std::string &joint, const std::string &side);

/// Counts the repetitions of the frames by the rule: the rule's joint (else the joint and side that move the
/// most), the side seen best, and the thresholds (else the middle thirds of the angles' range) with
/// hysteresis. A joint that moves less than 30 degrees counts nothing.
RepAnalysis countReps(const std::vector<AnalysedFrame> &frames, const RepRule &rule);

/// A pose as the answer carries it: {"name": [x, y, z, visibility]} in the frame's pixels, rounded.
backend::Json landmarksJson(const DetectedPoseLandmarks &pose);

/// The frame with the pose's skeleton drawn over it: the body's bones and joints in white.
QImage withSkeleton(const QImage &frame, const DetectedPoseLandmarks &pose);

} // namespace movara::host::pose
