#pragma once

// Small repetition-model fixtures: a spec as the catalogue writes it, poses of a side view, and a classifier
// runner whose answers the test scripts.

#include "models/json.h"
#include "models/pose-estimation/ml-rep-model-spec.model.h"
#include "models/pose-estimation/pose.model.h"
#include "players/classifier-runner.h"
#include "players/ml-rep-core.h"

#include <QFuture>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace movara::test_support {

/// A squat spec: the knee angle, one lag, and counter settings the test may change.
inline Json squatSpecJson()
{
    return Json::parse(R"({
        "exerciseKey": "squat", "label": "Squat", "abilityKey": "legs_squat", "version": "1",
        "modelSource": "network", "modelUrl": "https://models.example/squat-1.tflite", "modelSha256": "AB",
        "mean": [0, 0], "std": [1, 1], "windowFrames": 1, "pastFrames": 0, "futureFrames": 0,
        "targetFps": 30, "velocityScalesSec": [0.1], "edgeKind": "exit",
        "smConfidenceThreshold": 0.6, "smConsecutiveFrames": 1, "smTrackingLostVis": 0.5,
        "smTrackingLostFrames": 3, "smRepCommitFrames": 1, "minVisibility": 0.5,
        "features": [{"id": "angle_at", "args": {"a": "hip", "b": "knee", "c": "ankle"}}]
    })");
}

inline MlRepModelSpec squatSpec(const std::function<void(Json &)> &change = {})
{
    Json json = squatSpecJson();
    if (change)
        change(json);
    return MlRepModelSpec::fromJson(json);
}

/// A side view with the left side nearer the camera and the knee bent to the angle (degrees); every body
/// landmark at the likelihood.
inline Pose sidePose(double kneeDegrees, double likelihood = 0.9)
{
    Pose pose;
    const auto put = [&pose, likelihood](PoseLandmarkType type, double x, double y, double z) {
        pose.set(PoseLandmark{type, x, y, z, likelihood});
    };
    const double radians = kneeDegrees * std::numbers::pi / 180.0;
    // Knee at (0, 0), ankle straight below it, hip at the angle from the shin.
    const double hipX = 100 * std::sin(radians), hipY = 100 * std::cos(radians);
    for (const auto &[side, z] : {std::pair{0, -0.2}, std::pair{1, 0.2}}) {
        const bool left = side == 0;
        using L = PoseLandmarkType;
        put(left ? L::leftKnee : L::rightKnee, 0, 0, z);
        put(left ? L::leftAnkle : L::rightAnkle, 0, 100, z);
        put(left ? L::leftHip : L::rightHip, hipX, hipY, z);
        put(left ? L::leftShoulder : L::rightShoulder, hipX, hipY - 130, z);
        put(left ? L::leftElbow : L::rightElbow, hipX + 40, hipY - 120, z);
        put(left ? L::leftWrist : L::rightWrist, hipX + 80, hipY - 120, z);
    }
    return pose;
}

/// Answers each window with the next scripted probabilities, or the standing answer when the script is empty.
class ScriptedRunner : public IClassifierRunner {
public:
    explicit ScriptedRunner(std::shared_ptr<std::deque<std::vector<double>>> script) : m_script(std::move(script)) {}
    std::array<double, 2> run(std::span<const float> window, size_t rows, size_t width) override
    {
        if (window.size() != rows * width)
            throw std::runtime_error("the window does not hold rows * width values");
        std::vector<std::vector<double>> seen;
        for (size_t row = 0; row < rows; ++row)
            seen.emplace_back(window.begin() + static_cast<std::ptrdiff_t>(row * width),
                              window.begin() + static_cast<std::ptrdiff_t>((row + 1) * width));
        windows.push_back(std::move(seen));
        if (m_script->empty())
            return {1.0, 0.0};
        const std::vector<double> next = m_script->front();
        m_script->pop_front();
        return {next.at(0), next.at(1)};
    }
    /// Each window it was handed, as rows.
    std::vector<std::vector<std::vector<double>>> windows;

private:
    std::shared_ptr<std::deque<std::vector<double>>> m_script;
};

/// Model bytes that arrive at once (or never, when none are given).
class FixedModelBytes : public IModelBytesSource {
public:
    QFuture<std::optional<QByteArray>> ensureBytes(const MlRepModelSpec &spec) override
    {
        asked.push_back(spec.cacheKey());
        return QtFuture::makeReadyFuture(bytes);
    }
    std::optional<QByteArray> bytes = QByteArray("model");
    std::vector<std::string> asked;
};

} // namespace movara::test_support
