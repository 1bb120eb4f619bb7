// The replay camera in the running App: a recorded set of ten squats counted into the squat's first set and
// logged, the camera area showing the replayed skeleton with the set line over it, the developer screens of an
// administrator, and the catalogue or a model file failing.
#include "machine-steps.h"
#include "periphery-steps.h"
#include "statistics-road-steps.h"

#include "host/services/backend/backend-host.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QStringList>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// What a developer sets before starting the App: the simulated bike, the cardio tile and the recording to
/// replay, then form recording with pose estimation on, and no get-ready countdown. The App's one switch for
/// form recording is among the options below a distance-sensor exercise on a window wider than 1500 px; the
/// workout settings page has none and a squat's page is a plain one until the form is recorded, so the walk
/// writes the preference as that switch would.
/// With `recordVideo` the set's video is recorded in place of the pose estimation, the two excluding each other.
void chooseReplayCamera(const FreshInstall &install, bool recordVideo = false)
{
    ASSERT_TRUE(chooseSimulatedMachineAndReplayCamera(install));
    QDir().mkpath(install.filePath("config/Movara/Movara"));
    QFile preferences(install.filePath("config/Movara/Movara/preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    const QByteArray pose = recordVideo ? "false" : "true";
    const QByteArray video = recordVideo ? "true" : "false";
    preferences.write(R"({"RECORD_FORM": true, "POSE_ESTIMATION_ENABLED": )" + pose + R"(, "RECORD_VIDEO_OF_SET": )" + video
                      + R"(, "PLAY_GET_READY": false})");
    preferences.close();
}

/// Starts the catalogue's full-body workout from the home tab and plays its squat; false with the failing
/// step in `failure`.
bool startTheSquats(RoadDriver &app, std::string &failure)
{
    const auto step = [&](bool done, const char *what) {
        if (!done)
            failure = std::string(what) + ": " + app.shownNames().toStdString();
        return done;
    };
    return step(app.clickNamed("largeTab2"), "the programs tab") &&
           step(app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations"), "the workout") &&
           step(app.clickNamed("startWorkout"), "starting it") && step(app.waitFor("workoutPage"), "its page") &&
           step(showExercise(app, "Barbell Back Squat"), "the squat") && step(app.clickNamed("play"), "playing");
}

/// Signs a new account up, starts the catalogue's full-body workout and plays its squat; false with the failing
/// step in `failure`.
bool playTheSquats(RoadDriver &app, const QString &email, std::string &failure)
{
    return signUpAndJoin(app, email, failure) && startTheSquats(app, failure);
}

constexpr const char *kSquatPage = "BaseExercisePlayerPage-catalogue-full-body-foundations-ff-1";

/// The count of the squat's first set as its camera page shows it: live in the overlay's set line while the
/// set runs, then in the set's reps field; "" without the page.
QString squatCount(RoadDriver &app)
{
    QQuickItem *shown = app.find(kSquatPage);
    if (!shown)
        return QString();
    if (const QList<QQuickItem *> live = app.findAll("liveReps", shown); !live.isEmpty())
        return live.first()->property("text").toString();
    const QList<QQuickItem *> field = app.findAll("repsField", shown);
    return field.isEmpty() ? QString("(no set line)") : field.first()->property("fieldText").toString();
}

/// Whether the squat's set runs, its count shown live.
bool squatSetRuns(RoadDriver &app)
{
    QQuickItem *shown = app.find(kSquatPage);
    return shown && !app.findAll("liveReps", shown).isEmpty();
}

} // namespace

TEST(Road, TheReplayCameraCountsTenSquatsIntoTheLoggedSet)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "squats@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor(kSquatPage)) << app.shownNames().toStdString();
    // While the form is recorded the squat's page is its camera page: the skeleton of the replayed poses, and
    // the count in the overlay's set line as it runs.
    ASSERT_TRUE(app.waitFor("posePainter", {}, 30000)) << app.shownNames().toStdString();
    // What the set line showed, each change with its time, for the checks and a failure's message.
    QElapsedTimer clock;
    clock.start();
    QStringList seen;
    qint64 lastCountAt = 0;
    qint64 endedAt = -1;
    QString last;
    const auto watch = [&] {
        const bool runs = squatSetRuns(app);
        const QString now = squatCount(app) + (runs ? " live" : " set");
        if (now != last) {
            seen << QString("%1 s: %2").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(now);
            if (squatCount(app) != last.section(' ', 0, 0))
                lastCountAt = clock.elapsed();
            if (!runs && last.endsWith(" live"))
                endedAt = clock.elapsed();
            last = now;
        }
        return runs;
    };
    ASSERT_TRUE(app.waitUntil([&] { return watch() && squatCount(app).toInt() >= 3; }, 40000)) << seen.join(", ").toStdString();
    app.screenshot("08-camera-counting");

    // Ten squats of two seconds, then seven still seconds end the set with its count.
    ASSERT_TRUE(app.waitUntil([&] { return !watch() && endedAt >= 0; }, 60000)) << seen.join(", ").toStdString();
    EXPECT_EQ(squatCount(app), "10") << seen.join(", ").toStdString();
    EXPECT_GE(endedAt - lastCountAt, 4000) << "the set ends once the squatter has stood still: " << seen.join(", ").toStdString();

    ASSERT_TRUE(app.clickNamed("recordingSettingsButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitForText("Recording & Rep Detection")) << app.shownNames().toStdString();
    app.screenshot("09-recording-settings");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("countOutLoud"); })) << "the sheet closes";

    ASSERT_TRUE(app.clickNamed("overviewFinish")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
    // The squat's entry opens its logged sets.
    QQuickItem *squatEntry = nullptr;
    ASSERT_TRUE(app.waitUntil([&] {
        for (QQuickItem *name : app.findAll("exerciseName", app.find("workoutLogPage")))
            if (name->property("text").toString() == "Barbell Back Squat")
                squatEntry = name;
        return squatEntry != nullptr;
    })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(squatEntry));
    EXPECT_TRUE(app.waitForText("10 Reps")) << "the first set with its ten reps";
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("10-logged-squat-set");
    const std::vector<HistoryEntry> history = workoutHistory();
    ASSERT_EQ(history.size(), 1u);
    ASSERT_FALSE(history[0].loggedSets.empty()) << "the squat set is logged";
    EXPECT_EQ(history[0].loggedSets.front().first, 10) << "with the ten counted reps";
}

// With the set's video recorded in place of the repetition detection, the replay camera writes the frames it
// shows as the set's video: the logged set plays it, and the recording library holds it.
TEST(Road, TheReplayCameraRecordsTheSetsVideoForItsReview)
{
    FreshInstall install;
    chooseReplayCamera(install, true);
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "recorded@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor(kSquatPage)) << app.shownNames().toStdString();
    // A few seconds of the replayed squats, then the set is done by hand.
    app.waitUntil([] { return false; }, 4000);
    ASSERT_TRUE(app.clickNamed("done")) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1500);
    app.screenshot("camera-09-recorded-set");

    ASSERT_TRUE(finishSavingRecordings(app)) << app.shownNames().toStdString();

    // The squat's logged set opens its page by the camera of its row, and plays the recording.
    ASSERT_TRUE(clickLoggedSetCamera(app, "Barbell Back Squat")) << "the set's recording: " << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(playsStreamedSetVideo(app)) << "the recorded video plays";
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("camera-10-recorded-set-video");
    // Narrow, the video takes the place of the bar, and its close button leaves the page.
    ASSERT_TRUE(app.resize(560, 900));
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("camera-10b-recorded-set-video-560");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("exerciseSetNotePage"); }));

    // The statistics tab's recordings lead into the library, which holds the set.
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    QQuickItem *library = onPeripheryPage(app, "statisticsPage", "viewRecordingLibraryButton", 20000);
    ASSERT_TRUE(library) << "the recordings strip: " << app.shownNames().toStdString();
    scrollIntoView(app, library);
    ASSERT_TRUE(app.click(library));
    QQuickItem *card = onPeripheryPage(app, "exerciseRecordingLibraryPage", "recordingCard0", 20000);
    ASSERT_TRUE(card) << app.shownNames().toStdString();
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("camera-11-recording-library");
    ASSERT_TRUE(app.resize(560, 900));
    app.waitUntil([] { return false; }, 1000);
    app.screenshot("camera-11b-recording-library-560");
}

TEST(Road, TheCameraPageShowsTheReplayedSkeletonAndKeepsItsRecordingSettings)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(playTheSquats(app, "skeleton@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitFor("posePainter", {}, 30000)) << app.shownNames().toStdString();
    QQuickItem *setLine = app.waitFor("currentSetStatus");
    ASSERT_TRUE(setLine);
    // The set line counts live while the set runs and keeps the count once the set has ended.
    EXPECT_TRUE(app.waitUntil([&] {
        for (const char *count : {"liveReps", "repsField"}) {
            for (QQuickItem *shown : app.findAll(count, setLine))
                if (shown->property("text").toString().toInt() >= 1)
                    return true;
        }
        return false;
    }, 60000)) << "the set line counts the squats";
    QQuickItem *count = app.find("setCount");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->property("text").toString().endsWith(" Sets")) << count->property("text").toString().toStdString();
    app.screenshot("camera-03-skeleton-1280");

    // The pager builds the exercises beside the squat too, each with its own camera area: the button
    // pressed is the one on the page shown.
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton")) << app.shownNames().toStdString();
    QQuickItem *countOutLoud = app.waitFor("countOutLoud");
    ASSERT_TRUE(countOutLoud) << app.shownNames().toStdString();
    const bool before = countOutLoud->property("checked").toBool();
    EXPECT_TRUE(app.find("explanationPicture")) << "the sheet shows how to film a set";
    app.screenshot("camera-04-sheet-regular-user");
    // The sheet stands on the window's overlay, outside the App's root item: its switches still draw in the
    // theme's accent, not in Material's default one.
    QQmlExpression sameAccent(qmlContext(countOutLoud), countOutLoud, "Qt.colorEqual(Material.accent, Theme.primaryAccent)");
    EXPECT_TRUE(sameAccent.evaluate().toBool()) << sameAccent.error().toString().toStdString();
    ASSERT_TRUE(app.click(countOutLoud));
    EXPECT_TRUE(app.waitUntil([&] { return countOutLoud->property("checked").toBool() != before; }));
    EXPECT_FALSE(app.find("devTools")) << "no developer tools for a regular user";
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("countOutLoud"); })) << "the sheet closes";
    app.waitUntil([] { return false; }, 500);
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton"));
    countOutLoud = app.waitFor("countOutLoud");
    ASSERT_TRUE(countOutLoud);
    EXPECT_NE(countOutLoud->property("checked").toBool(), before) << "the changed switch holds on reopening";
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("countOutLoud"); })) << "the sheet closes";
    app.waitUntil([] { return false; }, 500);

    ASSERT_TRUE(app.resize(420, 900));
    app.waitUntil([] { return false; }, 500);
    app.screenshot("camera-05-skeleton-420");

    ASSERT_TRUE(updateSignedInUser({{"isDevUser", true}}));
    ASSERT_TRUE(app.resize(1280, 800));
    EXPECT_TRUE(app.waitFor("statusReadouts", {}, 20000)) << "the developer readouts";
    app.screenshot("camera-06-developer-1280");
    ASSERT_TRUE(app.resize(420, 900));
    app.waitUntil([] { return false; }, 500);
    app.screenshot("camera-07-developer-420");
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.clickNamed("recordingSettingsButton"));
    EXPECT_TRUE(app.waitFor("devTools"));
    app.screenshot("camera-08-sheet-developer");
}

TEST(Road, AnAdministratorRunsTheClassifierOnTheReplayCameraAndOpensThePoseTestByItsLink)
{
    FreshInstall install;
    chooseReplayCamera(install);
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "classifier@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isAdmin", true}}));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    app.screenshot("settings-01-administrator");
    ASSERT_TRUE(app.clickNamed("mlRepClassifierRow")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("mlRepClassifierPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("classifierCameraBox", {}, 20000)) << "the replay camera opens";

    ASSERT_TRUE(app.clickNamed("exerciseSwitcher"));
    QQuickItem *squat = app.waitFor("exerciseSwitcherEntry_0");
    ASSERT_TRUE(squat) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.findText(QString::fromUtf8("Squat ⟂")))) << "the shipped squat model";
    ASSERT_TRUE(app.waitUntil([&app] {
        QQuickItem *title = app.find("classifierTitle");
        return title && title->property("text").toString() == QString::fromUtf8("ML Rep Classifier · Squat");
    }));
    EXPECT_TRUE(app.waitUntil([&app] {
        QQuickItem *count = app.find("classifierRepCount");
        return count && count->property("text").toString().toInt() >= 1;
    }, 60000)) << "the recorded squats are counted";
    app.screenshot("11-classifier");
    ASSERT_TRUE(app.clickNamed("resetCounting"));

    ASSERT_TRUE(openLocation(app, "/pose-estimation-test"));
    QQuickItem *title = app.waitFor("poseTestTitle");
    ASSERT_TRUE(title) << app.shownNames().toStdString();
    EXPECT_EQ(title->property("text").toString(), "Pose Test (Camera)");
    EXPECT_TRUE(app.find("pickVideo"));
    EXPECT_TRUE(app.find("switchCamera"));
    app.waitUntil([] { return false; }, 500);
    app.screenshot("pose-test-01-camera");

    // A developer page that a link opened alone goes back to where the App starts rather than staying put.
    const std::pair<QString, QString> alone[] = {{"/pose-estimation-test", "poseTestBack"},
                                                 {"/dev/ml-rep-classifier", "classifierBack"},
                                                 {"/dev/ml-capture", "captureBack"}};
    for (const auto &[location, back] : alone) {
        ASSERT_TRUE(openLocation(app, location));
        ASSERT_TRUE(app.clickNamed(back)) << location.toStdString() << ": " << app.shownNames().toStdString();
        EXPECT_TRUE(app.waitFor("homePage")) << location.toStdString() << ": " << app.shownNames().toStdString();
    }
}

namespace {
/// Where the first start of the catalogue walk says that the App has stored the catalogue.
constexpr const char *kCatalogueStoredMarker = "MOVARA_ROAD_CATALOGUE_STORED_MARKER";

/// Whether the App's device preferences under this configuration folder hold the stored model catalogue.
bool catalogueStoredUnder(const QString &configFolder)
{
    QFile preferences(configFolder + "/Movara/Movara/preferences.json");
    return preferences.open(QIODevice::ReadOnly) && preferences.readAll().contains("ml_rep_catalog_v2");
}

/// The model files that the App keeps in its data folder, beside the back end's own media.
QStringList modelFilesOnDisk(const FreshInstall &install)
{
    QStringList found;
    QDirIterator files(install.filePath("data"), {"*.tflite"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (const QString file = files.next(); !file.contains("/media/"))
            found << file;
    return found;
}
} // namespace

// The first start of the walk below, run as a program of its own (skipped otherwise): signs up and waits until
// the App has stored the catalogue it fetched at its start.
TEST(RoadKilled, StoresTheCatalogueAndWaitsToBeKilled)
{
    if (qEnvironmentVariable(kCatalogueStoredMarker).isEmpty())
        GTEST_SKIP() << "run by Road.TheStoredCatalogueRoutesTheSquatWhenTheCatalogueFailsAtTheSecondStart";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "catalogue@example.com", failure)) << failure;
    ASSERT_TRUE(app.waitUntil([] { return catalogueStoredUnder(qEnvironmentVariable("XDG_CONFIG_HOME")); }, 60000))
        << "the catalogue is stored";
    writeFirstHalfMarker(kCatalogueStoredMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, TheStoredCatalogueRoutesTheSquatWhenTheCatalogueFailsAtTheSecondStart)
{
    FreshInstall install;
    chooseReplayCamera(install);
    ASSERT_TRUE(runUntilMarkedThenKill(install, kCatalogueStoredMarker, "RoadKilled.StoresTheCatalogueAndWaitsToBeKilled"));
    ASSERT_TRUE(catalogueStoredUnder(install.filePath("config")));

    // The second start cannot reach the catalogue; the stored one still names the squat's model.
    roadBackEnd().setMlRepCatalogFails(true);
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    // Started again on the same folders: still signed in, or signed in again.
    ASSERT_TRUE(app.waitUntil([&] { return app.find("homePage") || app.find("movaraLandingPage"); }, 60000))
        << app.shownNames().toStdString();
    if (!app.waitFor("homePage", {}, 10000))
        ASSERT_TRUE(signIn(app, "catalogue@example.com", kRoadPassword, failure)) << failure;
    ASSERT_TRUE(startTheSquats(app, failure)) << failure;
    ASSERT_TRUE(app.waitFor(kSquatPage)) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return squatCount(app) == "10"; }, 90000)) << squatCount(app).toStdString();
    EXPECT_FALSE(modelFilesOnDisk(install).isEmpty()) << "the model file that matched its SHA-256 is kept";
    roadBackEnd().setMlRepCatalogFails(false);
}

TEST(Road, AModelFileWhoseDigestDoesNotMatchIsRejectedAndNothingIsCounted)
{
    FreshInstall install;
    chooseReplayCamera(install);
    // The catalogue gives the right SHA-256, the file behind its address is not that file.
    roadBackEnd().setMlRepModelFilesCorrupt(true);
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "digest@example.com", failure)) << failure;
    ASSERT_TRUE(updateSignedInUser({{"isDevUser", true}}));
    ASSERT_TRUE(startTheSquats(app, failure)) << failure;
    ASSERT_TRUE(app.waitFor(kSquatPage)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("posePainter", {}, 30000)) << "the replayed poses still show";
    EXPECT_TRUE(app.waitFor("readout_err", "err", 30000)) << "the developer readout tells the load failed";
    // The replay's squats pass uncounted.
    app.waitUntil([] { return false; }, 15000);
    EXPECT_TRUE(squatCount(app).toInt() == 0) << squatCount(app).toStdString();
    app.screenshot("camera-rejected-model");
    EXPECT_EQ(modelFilesOnDisk(install).join(", ").toStdString(), "") << "the rejected file is not kept to be used";
    roadBackEnd().setMlRepModelFilesCorrupt(false);
}
