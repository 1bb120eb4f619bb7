#include "components/shared/pose-estimation/pose-estimation-overlay.view-model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace movara;

namespace {

using OverlayLandmark = PoseLandmarkType;

/// The elbow angle on both sides, right first, as the rule configuration of a curl has it.
std::vector<JointAngleConfig> overlayElbowConfigs()
{
    return *jointAngleConfigsFor("elbow");
}

Pose overlayArmAt(double shoulder, double elbow, double wrist, bool left = true)
{
    Pose pose;
    pose.set({left ? OverlayLandmark::leftShoulder : OverlayLandmark::rightShoulder, 10, 10, 0, shoulder});
    pose.set({left ? OverlayLandmark::leftElbow : OverlayLandmark::rightElbow, 10, 30, 0, elbow});
    pose.set({left ? OverlayLandmark::leftWrist : OverlayLandmark::rightWrist, 10, 50, 0, wrist});
    return pose;
}

class PoseOverlayTest : public testing::Test {
protected:
    PoseOverlayTest()
    {
        inputs.useMl = true;
        inputs.hasPlayer = true;
        inputs.poseEstimationEnabled = true;
        inputs.jointConfigs = overlayElbowConfigs();
    }

    PoseEstimationOverlayModel &overlay()
    {
        if (!m_overlay) {
            PoseEstimationOverlayModel::Services s;
            s.read = [this] { return inputs; };
            s.updatePlayerState = [this] { ++playerRefreshes; };
            m_overlay = std::make_unique<PoseEstimationOverlayModel>(std::move(s));
        }
        m_overlay->refresh();
        return *m_overlay;
    }

    void posesAre(std::vector<Pose> poses) { inputs.poses = std::make_shared<const std::vector<Pose>>(std::move(poses)); }

    QStringList statusTexts()
    {
        QStringList texts;
        for (const QVariant &item : overlay().statusReadouts())
            texts.append(item.toMap()["text"].toString());
        return texts;
    }
    QColor statusColor(const QString &prefix)
    {
        for (const QVariant &item : overlay().statusReadouts()) {
            if (item.toMap()["text"].toString().startsWith(prefix))
                return item.toMap()["color"].value<QColor>();
        }
        return {};
    }

    PoseOverlayInputs inputs;
    int playerRefreshes = 0;

private:
    std::unique_ptr<PoseEstimationOverlayModel> m_overlay;
};

TEST_F(PoseOverlayTest, WarnsUntilOneSideShowsShoulderElbowAndWristClearly)
{
    posesAre({overlayArmAt(0.9, 0.69, 0.9), overlayArmAt(0.9, 0.9, 0.9, false)});
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner) << "the right side is clear";

    posesAre({overlayArmAt(0.9, 0.69, 0.9), overlayArmAt(0.6, 0.9, 0.9, false)});
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::WarningBanner);
    EXPECT_EQ(overlay().bannerText(), "Ensure elbows are visible to enable rep counting")
        << "the two sides name the joint once";

    posesAre({overlayArmAt(0.7, 0.7, 0.7)});
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner);

    posesAre({});
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner) << "no poses yet, nothing to warn of";
}

TEST_F(PoseOverlayTest, ChoosesTheBannerByCountingModeRuleConfigAndSwitch)
{
    posesAre({overlayArmAt(0.1, 0.1, 0.1)});
    inputs.useMl = false;
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::InformationBanner) << "no model for the exercise";
    EXPECT_EQ(overlay().bannerText(), "Rep counting not available for this exercise");

    inputs.useMl = true;
    inputs.jointConfigs.reset();
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner) << "no rule configuration";

    inputs.jointConfigs = overlayElbowConfigs();
    inputs.poseEstimationEnabled = false;
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner) << "pose estimation switched off";
    inputs.useMl = false;
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::NoBanner);

    inputs.poseEstimationEnabled = true;
    inputs.hasPlayer = false;
    EXPECT_EQ(overlay().banner(), PoseEstimationOverlayModel::WarningBanner) << "no exercise playing: only the joints";
}

TEST(PoseOverlayJointNames, NamesEachMeasuredJointOnce)
{
    EXPECT_EQ(poseOverlayJointNames(std::nullopt), "");
    EXPECT_EQ(poseOverlayJointNames(*jointAngleConfigsFor("knee")), "knees");
    std::vector<JointAngleConfig> mixed = *jointAngleConfigsFor("hip");
    mixed.push_back(JointAngleConfig{OverlayLandmark::leftAnkle, OverlayLandmark::leftKnee, OverlayLandmark::leftFootIndex, "left"});
    mixed.push_back(overlayElbowConfigs().front());
    EXPECT_EQ(poseOverlayJointNames(mixed), "hips & ankles & elbows");
}

TEST_F(PoseOverlayTest, ShowsTheReadoutsToDevelopersOnlyAndOnlyWhileTheModelCounts)
{
    EXPECT_FALSE(overlay().showsDevBlock());
    EXPECT_TRUE(overlay().headlineReadouts().isEmpty());
    EXPECT_TRUE(overlay().probabilityBars().isEmpty());

    inputs.isDevUser = true;
    inputs.useMl = false;
    EXPECT_TRUE(overlay().showsDevBlock()) << "an empty box without a model";
    EXPECT_FALSE(overlay().showsReadouts());
    EXPECT_TRUE(overlay().statusReadouts().isEmpty());

    inputs.useMl = true;
    inputs.specLabel = "Squat";
    inputs.fps = 29.96;
    inputs.windowFrames = 30;
    inputs.ticks = 12;
    inputs.hasInterpreter = true;
    inputs.mappedExerciseKey = "squat";
    inputs.framesIn = 40;
    inputs.visibleLandmarks = 5;
    inputs.lastProbs = {1.4};
    const QVariantList headline = overlay().headlineReadouts();
    ASSERT_EQ(headline.size(), 3);
    EXPECT_EQ(headline[0].toMap()["text"], "Squat");
    EXPECT_EQ(headline[1].toMap()["text"], "?");
    EXPECT_EQ(headline[1].toMap()["color"].value<QColor>(), QColor(0xFF, 0x98, 0x00));
    EXPECT_EQ(headline[2].toMap()["text"], "fps 30.0");
    EXPECT_EQ(statusTexts(), (QStringList{"loaded", "map squat", "in 40", "tick 12/30", "lm 5/6"}));
    EXPECT_EQ(statusColor("tick"), QColor(0xFF, 0x98, 0x00)) << "the window is not full yet";
    EXPECT_EQ(statusColor("lm"), QColor(0xF4, 0x43, 0x36));
    const QVariantList bars = overlay().probabilityBars();
    EXPECT_EQ(bars[0].toMap()["value"], 1.0) << "clamped";
    EXPECT_EQ(bars[0].toMap()["valueText"], " 1.00");
    EXPECT_EQ(bars[1].toMap()["value"], 0.0) << "no second entry";

    inputs.ticks = 30;
    inputs.landmarksOk = true;
    inputs.fastRejected = 2;
    inputs.mappedExerciseKey.reset();
    inputs.loadError = "bad model";
    EXPECT_EQ(statusTexts(), (QStringList{"err", "unmapped", "in 40", "tick 30/30", "lm 5/6", "fast 2"}));
    EXPECT_EQ(statusColor("tick").alphaF(), QColor::fromRgbF(1, 1, 1, 0.7f).alphaF());
    EXPECT_EQ(overlay().loadErrorText(), "bad model");
}

TEST_F(PoseOverlayTest, ShowsTheStoppingCardInTheLastFiveSeconds)
{
    struct Case {
        std::optional<double> seconds;
        bool shown;
        double progress;
    };
    for (const Case &c : {Case{6.2, false, 0}, Case{5.0, true, 0}, Case{1.0, true, 0.8}, Case{std::nullopt, false, 0}}) {
        inputs.secondsUntilReset = c.seconds;
        EXPECT_EQ(overlay().showsStoppingCard(), c.shown) << c.seconds.value_or(-1);
        EXPECT_NEAR(overlay().stoppingProgress(), c.progress, 1e-9);
    }
    inputs.secondsUntilReset = 1.0;
    inputs.useMl = false;
    EXPECT_FALSE(overlay().showsStoppingCard());
}

TEST_F(PoseOverlayTest, ClosingTheSettingsRefreshesThePlayerThenTheOverlay)
{
    PoseEstimationOverlayModel &shown = overlay();
    QSignalSpy changes(&shown, &PoseEstimationOverlayModel::changed);
    inputs.isRecording = true;
    shown.settingsClosed();
    EXPECT_EQ(playerRefreshes, 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(shown.showsRecording());
}

} // namespace
