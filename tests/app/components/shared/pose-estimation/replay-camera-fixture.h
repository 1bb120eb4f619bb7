#pragma once

// The camera player over the replay camera: two back lenses (wide and ultra wide) and a front one, playing
// a short recording of one arm. Frames come only when the test steps the controller.

#include "players/replay-camera.service.h"
#include "players/video-capture.player.h"
#include "utils/app-settings.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

namespace movara::test_support {

class ReplayCameraMl : public IMlRepInterpreter {
public:
    bool isActiveForCurrentPreset() const override { return true; }
    bool processPose(const DetectedPose &) override { return false; }
    bool checkInactivity() override { return false; }
    int64_t repCount() const override { return 0; }
    const std::vector<RepData> &reps() const override { return m_none; }
    std::optional<RepSnapshotMarker> pendingSnapshot() const override { return std::nullopt; }
    void clearPendingSnapshot() override {}

private:
    std::vector<RepData> m_none;
};

class ReplayCameraRules : public IPoseEstimationInterpreter {
public:
    std::optional<std::string> exerciseDetectionConfig() const override { return std::nullopt; }
    std::optional<std::string> exerciseName() const override { return std::nullopt; }
    const std::vector<RepData> &reps() const override { return m_none; }

private:
    std::vector<RepData> m_none;
};

inline PoseRecording replayArmRecording()
{
    return PoseRecording::fromJson(Json::parse(R"({
        "cameras": [{"name": "Back wide", "lensDirection": "back", "lensType": "wide"},
                    {"name": "Back ultra wide", "lensDirection": "back", "lensType": "ultraWide"},
                    {"name": "Front", "lensDirection": "front", "sensorOrientation": 270, "lensType": "wide"}],
        "width": 640, "height": 480, "fps": 30,
        "frames": [[{"leftShoulder": [100, 100, 0, 0.9], "leftElbow": [100, 200, 0, 0.9],
                     "leftWrist": [200, 200, 0, 0.9]}]]})"));
}

class ReplayCameraTest : public ::testing::Test {
protected:
    ReplayCameraTest()
    {
        preferences.values["RECORD_FORM"] = true;
        waitFor(settings.loadPreferences());
        position->recording = std::make_shared<const PoseRecording>(replayArmRecording());
        VideoCapturePlayer::Context context{settings,
                                            service,
                                            ml,
                                            rules,
                                            true,
                                            [this](bool) { return std::make_unique<ReplayPoseDetector>(position); },
                                            [] { return std::string("/nonexistent"); },
                                            [](std::function<QByteArray()> work) { return QtFuture::makeReadyFuture(work()); },
                                            shots.singleShot()};
        camera = std::make_unique<VideoCapturePlayer>(std::move(context));
    }
    ~ReplayCameraTest() override
    {
        waitFor(camera->dispose());
        drainEvents();
    }

    void openCamera()
    {
        camera->initCamera();
        drainEvents();
    }

    FakePreferences preferences;
    AppSettings settings{preferences};
    std::shared_ptr<ReplayPosition> position = std::make_shared<ReplayPosition>();
    ReplayCameraService service{position, false};
    ReplayCameraMl ml;
    ReplayCameraRules rules;
    VirtualSingleShots shots;
    std::unique_ptr<VideoCapturePlayer> camera;
};

} // namespace movara::test_support
