#include "components/shared/pose-estimation/recording-settings-sheet.view-model.h"

#include "replay-camera-fixture.h"

#include <QVariantMap>

using namespace movara;
using namespace movara::test_support;

namespace {

class RecordingSettingsSheetTest : public ReplayCameraTest {
protected:
    RecordingSettingsSheetModel &sheet()
    {
        if (!m_sheet) {
            RecordingSettingsSheetModel::Services s;
            s.settings = &settings;
            s.camera = camera.get();
            s.isDevUser = [this] { return devUser; };
            s.hasRuleConfig = [this] { return ruleConfig; };
            m_sheet = std::make_unique<RecordingSettingsSheetModel>(std::move(s));
        }
        return *m_sheet;
    }

    QVariantMap slider(const QString &key)
    {
        for (const QVariant &row : sheet().devSliders()) {
            if (row.toMap()["key"] == key)
                return row.toMap();
        }
        return {};
    }

    bool devUser = false;
    bool ruleConfig = true;

private:
    std::unique_ptr<RecordingSettingsSheetModel> m_sheet;
};

TEST_F(RecordingSettingsSheetTest, OffersTheLensesOfTheDirectionAndReopensOnTheChosenOne)
{
    openCamera();
    ASSERT_TRUE(sheet().showsLensSelector());
    EXPECT_EQ(sheet().lensLabels(), (QStringList{"Wide", "Ultra Wide"}));
    EXPECT_EQ(sheet().selectedLens(), 0) << "none selected: the first";

    sheet().chooseLens(1);
    drainEvents();
    ASSERT_TRUE(camera->controller());
    EXPECT_EQ(camera->controller()->description().name, "Back ultra wide");
    EXPECT_EQ(sheet().selectedLens(), 1);

    sheet().switchCameras();
    drainEvents();
    EXPECT_TRUE(settings.frontCamera());
    EXPECT_FALSE(sheet().showsLensSelector()) << "one front camera: no selector";
    EXPECT_EQ(camera->controller()->description().name, "Front");
    sheet().switchCameras();
    drainEvents();
    EXPECT_EQ(sheet().lensLabels(), (QStringList{"Wide", "Ultra Wide"}));

    sheet().chooseLens(7);
    drainEvents();
    EXPECT_EQ(camera->controller()->description().name, "Back wide") << "an index outside the list does nothing";
}

TEST(RecordingLensLabel, NamesTheLensOrElseTheCamera)
{
    CameraDescription camera{"USB camera", CameraLensDirection::external, 0, CameraLensType::telephoto};
    EXPECT_EQ(lensLabel(camera), "Telephoto");
    camera.lensType = CameraLensType::unknown;
    EXPECT_EQ(lensLabel(camera), "USB camera");
}

TEST_F(RecordingSettingsSheetTest, TheSwitchesExcludeEachOtherWhileThePreviewIsMarkedBroken)
{
    preferences.values["RECORDING_PREVIEW_BROKEN"] = true;
    waitFor(settings.loadPreferences());
    ASSERT_TRUE(sheet().showsPreviewBrokenNotice());
    QSignalSpy changes(&sheet(), &RecordingSettingsSheetModel::changed);
    sheet().setPoseEstimationEnabled(false);
    sheet().setPoseEstimationEnabled(true);
    EXPECT_TRUE(sheet().poseEstimationEnabled());
    EXPECT_FALSE(sheet().recordVideoOfSet()) << "turning detection on turned recording off";
    EXPECT_EQ(changes.count(), 2);

    sheet().dismissPreviewBrokenNotice();
    drainEvents();
    EXPECT_FALSE(sheet().showsPreviewBrokenNotice());
    sheet().setRecordVideoOfSet(true);
    EXPECT_TRUE(sheet().recordVideoOfSet());
    EXPECT_TRUE(sheet().poseEstimationEnabled()) << "both may be on now";
}

TEST_F(RecordingSettingsSheetTest, DeveloperThresholdsAreStoredAsTheSliderMoves)
{
    EXPECT_FALSE(sheet().showsDevTools());
    EXPECT_TRUE(sheet().devSliders().isEmpty());
    devUser = true;
    ASSERT_TRUE(sheet().showsDevTools());
    EXPECT_EQ(sheet().devSliders().size(), 7);
    EXPECT_EQ(slider("MIN_VISIBLE_LANDMARKS")["title"], "Min Visible Landmarks");

    const QVariantMap duration = slider("MIN_REP_DURATION_MS");
    EXPECT_EQ(duration["stepSize"], 50.0);
    sheet().setSlider("MIN_REP_DURATION_MS", 0 + 4 * duration["stepSize"].toDouble());
    EXPECT_EQ(settings.minRepDurationMs(), 200);
    EXPECT_EQ(slider("MIN_REP_DURATION_MS")["valueText"], "200 ms");

    const QVariantMap gate = slider("JOINT_PLANTED_MAX_MOVEMENT");
    EXPECT_EQ(gate["valueText"], "0.20");
    sheet().setSlider("JOINT_PLANTED_MAX_MOVEMENT", gate["value"].toDouble() + gate["stepSize"].toDouble());
    EXPECT_NEAR(settings.jointPlantedMaxMovement(), 0.21, 1e-9);
    EXPECT_EQ(slider("JOINT_PLANTED_MAX_MOVEMENT")["valueText"], "0.21");

    sheet().setSlider("JOINT_PLANTED_BUFFER_SIZE", 12.7);
    EXPECT_EQ(settings.jointPlantedBufferSize(), 12) << "whole-number settings keep the value cut";
}

TEST_F(RecordingSettingsSheetTest, TellsWhetherTheExerciseCanBeTrackedAndWritesTheOtherSwitches)
{
    EXPECT_EQ(sheet().availabilityText(), "Rep tracking is available for this exercise via joint detection.");
    EXPECT_EQ(sheet().tips().size(), 5);
    EXPECT_EQ(sheet().tips().front(), "• Film perpendicular to your joint");
    ruleConfig = false;
    EXPECT_EQ(sheet().availabilityText(), "Rep tracking is not available for this exercise.");
    EXPECT_TRUE(sheet().tips().isEmpty());

    sheet().setCountOutLoud(false);
    sheet().setStartSetEarlyOnRep(true);
    sheet().setStopSetOnInactivity(false);
    sheet().setUse3DAngles(true);
    EXPECT_FALSE(settings.countOutLoud());
    EXPECT_TRUE(settings.startSetEarlyOnRep());
    EXPECT_FALSE(settings.stopSetOnInactivity());
    EXPECT_TRUE(settings.use3DAngles());
    EXPECT_EQ(preferences.values["COUNT_OUT_LOUD"], PreferenceValue(false)) << "written through at once";

    QSignalSpy support(&sheet(), &RecordingSettingsSheetModel::supportRequested);
    sheet().submitFeedback();
    EXPECT_EQ(support.count(), 1);
}

} // namespace
