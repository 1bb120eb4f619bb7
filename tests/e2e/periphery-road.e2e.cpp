// Around a running exercise, as a new user walks it in the real App: the exercise page with its cues, note and
// player settings, the simulated distance sensor counting a set (its link dropping once on the way), the sensor's
// charts, coin game and calibration, the set note page with an attached video, the log, trimming and the
// recording library, the coach's AI review over a fake chat-completions peer, and the workout generator.

#include "road-steps.h"
#include "periphery-steps.h"
#include "questionnaire-steps.h"
#include "statistics-road-steps.h"
#include "support/event-loop.h"
#include "support/fake-chat-completions-peer.h"
#include "support/solid-png.h"

#include "host/services/backend/backend-host.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace movara::test_support;

namespace {

/// Where the first run says that the sensor counted its set and the note is typed.
constexpr const char *kCountedMarker = "MOVARA_PERIPHERY_COUNTED_MARKER";
constexpr const char *kPeripheryNote = "Seat one notch lower next time";
constexpr const char *kPeripheryReview = "Good control; the elbows flare at the top.";
/// The walk's sensor notifies ten times as often as a real one, as often as the simulated one may. The App
/// counts repetitions by samples, not by time, so the set counted is the same; only the walk waits less for it.
constexpr int kPeripheryTraceIntervalMs = 10;
/// The link drops after this many of the shipped trace's distances: as the fourth repetition begins, three
/// counted before it, long enough after the first for the walk to see it counted.
constexpr int kDropAfterSamples = 128;
/// The rest after the set, before the trace plays again: longer than the walk stays on the sensor's page once
/// the set is counted, so that no second set starts under it.
constexpr int kTrailingRestMs = 60000;

/// The five-repetition trace of the shipped ones, played ten times as fast after the given rest and followed
/// by a long one, its link dropping once in the middle of the set.
QString writeDroppingTrace(const FreshInstall &install, int leadingRestMs)
{
    const int leadingRest = leadingRestMs / kPeripheryTraceIntervalMs;
    QFile shipped(QStringLiteral(MOVARA_SOURCE_DIR "/tools/tavik-traces/five-reps-60kg.json"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    QJsonObject trace = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonArray distances;
    for (int i = 0; i < leadingRest; ++i)
        distances.append(250);
    for (const QJsonValue &distance : trace["distances"].toArray())
        distances.append(distance);
    for (int i = 0; i < kTrailingRestMs / kPeripheryTraceIntervalMs; ++i)
        distances.append(250);
    trace["distances"] = distances;
    trace["intervalMs"] = kPeripheryTraceIntervalMs;
    trace["dropAfter"] = leadingRest + kDropAfterSamples;
    const QString path = install.filePath("five-reps-dropping.json");
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly))
        return {};
    written.write(QJsonDocument(trace).toJson());
    return path;
}

/// What a developer sets before the App starts: the simulated sensor with the dropping trace, its repetitions
/// starting after the given rest.
bool chooseSimulatedSensor(const FreshInstall &install, int leadingRestMs = 0)
{
    return chooseSimulatedSensorTrace(install, writeDroppingTrace(install, leadingRestMs));
}

/// The whole of an object or an array, depth first, for a set with these reps and weight.
bool holdsSet(const QJsonValue &node, int reps, int weight)
{
    if (node.isObject()) {
        const QJsonObject object = node.toObject();
        if (object["reps"].toDouble(-1) == reps && object["weight"].toDouble(-1) == weight)
            return true;
        for (const QJsonValue &child : object)
            if (holdsSet(child, reps, weight))
                return true;
    } else if (node.isArray()) {
        for (const QJsonValue &child : node.toArray())
            if (holdsSet(child, reps, weight))
                return true;
    }
    return false;
}

/// Whether the App's stored unfinished workout holds the note and the set of five repetitions at 60 kg: what
/// the restart must offer.
bool storedWorkoutHoldsTheCountedSet()
{
    QFile preferences(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Movara/Movara/preferences.json");
    if (!preferences.open(QIODevice::ReadOnly))
        return false;
    const QJsonValue stored = QJsonDocument::fromJson(preferences.readAll()).object()["UNFINISHED_WORKOUT"];
    const QJsonValue workout = stored.isString() ? QJsonDocument::fromJson(stored.toString().toUtf8()).object() : stored;
    const QByteArray text = QJsonDocument(workout.toObject()).toJson(QJsonDocument::Compact);
    return text.contains(kPeripheryNote) && holdsSet(workout, 5, 60);
}

/// The reps and the weight that the pulldown's first set row shows.
std::pair<QString, QString> peripheryFirstSet(RoadDriver &app)
{
    QQuickItem *row = onPeripheryPage(app, kPulldownPage, "setRowBody", 0);
    if (!row)
        return {};
    const auto shown = [&app, row](const char *name) {
        const QList<QQuickItem *> fields = app.findAll(QString::fromLatin1(name), row);
        return fields.isEmpty() ? QString() : fields.first()->property("text").toString();
    };
    return {shown("repField"), shown("weightField")};
}

constexpr const char *kPeripheryCoachEmail = "coach.periphery@example.com";
const QString kPeripheryCoachPassword = QStringLiteral("Coach-2026-pass");

/// The athlete's coach, as the organisation's server made them: a coach account of the road's organisation
/// whose client the signed-in athlete is, so that the finish submits a recorded set to the coach.
bool makeAthletesCoach()
{
    return runForSignedInUser([](movara::host::BackendHost &backend, const std::string &athlete) {
        const std::string coach = backend.accounts().signUp(kPeripheryCoachEmail, kPeripheryCoachPassword.toStdString()).uid;
        backend.documents().commitAsServer({
            {movara::backend::DocumentWrite::Kind::set, "Users/" + coach,
             {{"uid", coach}, {"email", kPeripheryCoachEmail}, {"username", "Mara Coach"}, {"isCoach", true},
              {"organizationId", "road-gym"}},
             true},
            {movara::backend::DocumentWrite::Kind::update, "Users/" + athlete, {{"coachUid", coach}}, false},
        });
    });
}

/// A finished Lat Pulldown of the signed-in athlete with one recorded set submitted to the coach, as the
/// athlete's device and the upload left it: gives the athlete's id, or empty when nobody is signed in.
std::string storeSubmittedPulldown()
{
    std::string stored;
    runForSignedInUser([&stored](movara::host::BackendHost &backend, const std::string &athlete) {
        const movara::backend::Json video = {{"id", "clip-pulldown"}, {"fileType", "video"}, {"fileName", "pulldown.mp4"},
                                             {"fileUrl", "https://cdn.example/pulldown.mp4"}};
        backend.documents().commitAsServer({
            {movara::backend::DocumentWrite::Kind::set, "Users/" + athlete + "/ExerciseEntries/entry-pulldown",
             {{"type", "BASE_EXERCISE"}, {"id", "catalogue-upper-body-supersets-us-a2"}, {"name", "Lat Pulldown"},
              {"entryId", "entry-pulldown"}, {"createdBy", athlete}, {"isWeighted", true},
              {"workoutFinishedAt", QDateTime::currentMSecsSinceEpoch() - 3600000}, {"hasRecordings", true},
              {"sets", {{{"id", "set-1"}, {"reps", 5}, {"weight", 60}, {"attachment", video}, {"isSubmitted", true}}}}},
             false},
        });
        stored = athlete;
    });
    return stored;
}

/// The signed-in athlete's stored set that holds a video: where its submission went, as (thread, message);
/// empty when none.
std::pair<std::string, std::string> submittedSet()
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<std::pair<std::string, std::string>> found;
    backend.run<std::pair<std::string, std::string>>(
        [&] {
            const std::string athlete = backend.callerUid();
            for (const auto &entry : backend.documents().collectionAsServer("Users/" + athlete + "/ExerciseEntries"))
                for (const auto &set : entry.data.value("sets", movara::backend::Json::array()))
                    if (set.contains("attachment") && set.contains("submissionMessageThreadId"))
                        return std::make_pair(set.value("submissionMessageThreadId", std::string()),
                                              set.value("submissionMessageId", std::string()));
            return std::pair<std::string, std::string>();
        },
        [&found](std::pair<std::string, std::string> ids) { found = std::move(ids); },
        [&found](const movara::backend::BackendError &) { found.emplace(); });
    waitUntil([&found] { return found.has_value(); });
    return found.value_or(std::pair<std::string, std::string>());
}


/// Two frames of the submitted set, the top and the bottom of its third repetition, as a pose run would have
/// stored them among the athlete's media and named them in the set: what the coach's annotation draws on.
bool storeSubmittedSetFrames()
{
    bool stored = false;
    const bool ran = runForSignedInUser([&stored](movara::host::BackendHost &backend, const std::string &athlete) {
        for (const auto &entry : backend.documents().collectionAsServer("Users/" + athlete + "/ExerciseEntries")) {
            movara::backend::Json data = entry.data;
            if (!data.contains("sets") || !data["sets"].is_array())
                continue;
            for (auto &set : data["sets"]) {
                if (!set.contains("attachment") || !set.contains("submissionMessageThreadId"))
                    continue;
                movara::backend::Json snapshots = movara::backend::Json::array();
                for (const auto &[position, angle, color] : {std::tuple{"top", 87.6, QColor(Qt::darkCyan)},
                                                             std::tuple{"bottom", 164.2, QColor(Qt::darkMagenta)}}) {
                    const std::string path = backend.media().storePrivateFile(athlete, std::string(position) + ".png",
                                                                              solidPng(320, 240, color).toStdString());
                    snapshots.push_back({{"repNumber", 3}, {"position", position}, {"angle", angle},
                                         {"storagePath", path}, {"rawStoragePath", path}});
                }
                set["poseEstimation"] = {{"repCount", 5}, {"snapshots", snapshots}};
                backend.documents().commitAsServer({{movara::backend::DocumentWrite::Kind::set, entry.path, data, false}});
                stored = true;
                return;
            }
        }
    });
    return ran && stored;
}

/// The file names of the attachments of the thread's message with this body, as the back end stores them;
/// empty when there is no such message.
QStringList storedMessageAttachments(const std::string &thread, const std::string &body)
{
    QStringList names;
    runForSignedInUser([&](movara::host::BackendHost &backend, const std::string &) {
        for (const auto &message : backend.documents().collectionAsServer("MessageThreads/" + thread + "/Messages")) {
            if (message.data.value("body", std::string()) != body)
                continue;
            for (const auto &attachment : message.data.value("attachments", movara::backend::Json::array()))
                names.append(QString::fromStdString(attachment.value("fileName", std::string())));
        }
    });
    return names;
}

/// The file names of the reply form's attachments.
QStringList replyAttachmentNames(QQuickItem *form)
{
    QStringList names;
    auto *model = form ? form->property("model").value<QObject *>() : nullptr;
    for (const QVariant &attachment : model ? model->property("attachments").toList() : QVariantList())
        if (QObject *view = attachment.value<QObject *>())
            names.append(view->property("json").toMap().value("fileName").toString());
    return names;
}


} // namespace

// The first run of the walk, a program of its own (skipped otherwise): signs up with the sensor and the AI peer
// chosen, walks the exercise page, counts a set with the sensor (its link dropping once), types the note, says
// so and waits to be killed.
TEST(PeripheryKilled, CountsASetWithTheSensorAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kCountedMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by periphery.TheWorkoutsPeripheryFromSignUpToTheCoachsReview";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "periphery@example.com", failure)) << failure;
    ASSERT_TRUE(makeAthletesCoach());
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;

    // Wide: the press of the superset logged, the lat pulldown's page, the current one now, with its form cues
    // beside the sets, the note and the action row.
    ASSERT_TRUE(app.resize(1600, 1000));
    ASSERT_TRUE(app.waitFor("workoutLandscapeLayout")) << app.shownNames().toStdString();
    ASSERT_TRUE(logSet(app, kPressPage, 0, "10", "20", failure)) << failure;
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    QQuickItem *cues = onPeripheryPage(app, kPulldownPage, "formCuesText");
    ASSERT_TRUE(cues) << app.shownNames().toStdString();
    EXPECT_TRUE(cues->property("text").toString().contains("Drive the elbows down")) << cues->property("text").toString().toStdString();
    QQuickItem *note = onPeripheryPage(app, kPulldownPage, "noteField");
    ASSERT_TRUE(note) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(note, kPeripheryNote));
    app.screenshot("periphery-01-exercise-1600");

    // Allowed the sensor, the account's App connects it by itself: the page becomes the sensor's, and the
    // trace's rest is followed by its repetitions.
    ASSERT_TRUE(updateSignedInUser({{"allowTavik", true}}));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "tavikContent", 20000)) << app.shownNames().toStdString();
    app.screenshot("periphery-04-sensor-page");
    ASSERT_TRUE(app.waitUntil([&] { return sensorPageReps(app) >= 1; }, 30000)) << "the sensor counts";
    QQuickItem *reconnect = nullptr;
    ASSERT_TRUE(app.waitUntil([&] {
        reconnect = onPeripheryPage(app, kPulldownPage, "tavikConnect", 0);
        if (!reconnect)
            reconnect = onPeripheryPage(app, kPulldownPage, "action_sensor", 0);
        return reconnect && !reconnect->property("text").toString().startsWith("Disconnect");
    }, 30000)) << app.shownNames().toStdString();
    app.screenshot("periphery-05-sensor-dropped");
    EXPECT_TRUE(app.waitUntil([&] { return peripheryFirstSet(app).first.toInt() >= 1; }, 5000))
        << "the repetitions counted before the drop stay in the set: \"" << peripheryFirstSet(app).first.toStdString() << "\"";
    ASSERT_TRUE(app.click(reconnect));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "tavikContent", 20000)) << app.shownNames().toStdString();
    // The count goes on from the repetitions before the drop to the trace's five, and the rest ends the set.
    ASSERT_TRUE(app.waitUntil([&] { return sensorPageReps(app) == 5; }, 40000))
        << "the reconnected sensor goes on counting: " << sensorPageReps(app);
    app.screenshot("periphery-06-set-counted");
    ASSERT_TRUE(app.waitUntil([&] { return !onPeripheryPage(app, kPulldownPage, "liveReps", 0); }, 10000));
    // The superset moved on to the press; the walk pages back to the pulldown.
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    // "Player Settings" from the options below the sensor's player: the rep input switched off, then on again.
    QQuickItem *playerSettings = onPeripheryPage(app, kPulldownPage, "workoutSettingsButton");
    ASSERT_TRUE(playerSettings) << app.shownNames().toStdString();
    const auto switchRepInput = [&app](bool on) {
        if (!app.waitFor("workoutSettingsPage"))
            return testing::AssertionFailure() << "no settings page: " << app.shownNames().toStdString();
        QQuickItem *tile = app.waitFor("workoutSetting_SHOW_REP_INPUT");
        if (!tile)
            return testing::AssertionFailure() << "no rep input switch: " << app.shownNames().toStdString();
        QQuickItem *toggle = app.findAll("switchTileSwitch", tile).value(0);
        if (!toggle || toggle->property("checked").toBool() == on)
            return testing::AssertionFailure() << "the switch did not stand at " << !on;
        if (!app.click(toggle) || !app.waitUntil([&] { return toggle->property("checked").toBool() == on; }))
            return testing::AssertionFailure() << "the switch did not turn";
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(app.click(playerSettings));
    ASSERT_TRUE(switchRepInput(false));
    app.screenshot("periphery-03-player-settings");
    ASSERT_TRUE(switchRepInput(true));
    ASSERT_TRUE(app.clickNamed("closeWorkoutSettings"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.find("workoutSettingsPage"); }));
    // The sensor's content: the distance chart and the coin game, from the sensor's settings.
    const auto chooseContent = [&app](int index) {
        if (!app.click(onPeripheryPage(app, kPulldownPage, "tavikSettings")))
            return testing::AssertionFailure() << "no settings button: " << app.shownNames().toStdString();
        if (!app.clickNamed(QStringLiteral("tavikChartType%1").arg(index)))
            return testing::AssertionFailure() << "no chart type " << index << ": " << app.shownNames().toStdString();
        if (!app.waitUntil([&app, index] { return !app.find(QStringLiteral("tavikChartType%1").arg(index)); }))
            return testing::AssertionFailure() << "the dialog stayed open";
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(chooseContent(1));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "distanceChart")) << app.shownNames().toStdString();
    app.screenshot("periphery-07-distance-chart");
    ASSERT_TRUE(chooseContent(2));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "coinGame")) << app.shownNames().toStdString();
    app.screenshot("periphery-08-coin-game");
    // The rest of the run at the window size of the walk's other steps.
    ASSERT_TRUE(app.resize(1280, 800));
    // A maximum distance of 0 in the game's settings is refused with a message, and the one before stays.
    const auto openGameSettings = [&app] {
        return app.click(onPeripheryPage(app, kPulldownPage, "coinGameSettings")) ? app.waitFor("coinGameMaxDistance")
                                                                                   : nullptr;
    };
    const auto closeGameSettings = [&app] {
        return app.clickNamed("coinGameCancel") && app.waitUntil([&app] { return !app.find("coinGameMaxDistance"); });
    };
    QQuickItem *maxDistance = openGameSettings();
    ASSERT_TRUE(maxDistance) << app.shownNames().toStdString();
    const QString maxDistanceBefore = maxDistance->property("text").toString();
    ASSERT_FALSE(maxDistanceBefore.isEmpty());
    ASSERT_TRUE(app.type(maxDistance, "0"));
    ASSERT_TRUE(app.clickNamed("coinGameApply"));
    QQuickItem *refusal = app.waitFor("coinGameSettingsMessage");
    ASSERT_TRUE(refusal) << app.shownNames().toStdString();
    EXPECT_EQ(refusal->property("text").toString(), "Max Distance must be a number greater than 0");
    EXPECT_TRUE(app.find("coinGameMaxDistance")) << "the dialog stays open on a refused value";
    app.screenshot("periphery-09-coin-game-refused");
    ASSERT_TRUE(closeGameSettings());
    maxDistance = openGameSettings();
    ASSERT_TRUE(maxDistance) << app.shownNames().toStdString();
    EXPECT_EQ(maxDistance->property("text").toString(), maxDistanceBefore);
    ASSERT_TRUE(closeGameSettings());
    // Disconnected, the plain page's first row holds the counted set with the pin's weight.
    QQuickItem *disconnect = onPeripheryPage(app, kPulldownPage, "action_sensor");
    ASSERT_TRUE(disconnect);
    ASSERT_TRUE(app.click(disconnect));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "setRowBody", 20000)) << app.shownNames().toStdString();
    EXPECT_EQ(peripheryFirstSet(app), std::make_pair(QString("5"), QString("60")))
        << "every repetition, through the dropped link, with the pin's weight";
    // Killed only once the unfinished workout is stored with the counted set and the note.
    ASSERT_TRUE(app.waitUntil(storedWorkoutHoldsTheCountedSet, 20000)) << "the unfinished workout is stored";
    writeFirstHalfMarker(kCountedMarker);
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Periphery, TheWorkoutsPeripheryFromSignUpToTheCoachsReview)
{
    FreshInstall install;
    FakeChatCompletionsPeer peer;
    ASSERT_TRUE(chooseSimulatedSensor(install));
    ASSERT_TRUE(chooseAiPeer(install, peer.baseUrl()));
    ASSERT_TRUE(runUntilMarkedThenKill(install, kCountedMarker, "PeripheryKilled.CountsASetWithTheSensorAndWaitsToBeKilled"));
    // The restart runs without the sensor, so that the plain page shows the stored rows.
    ASSERT_TRUE(install.writeSettings("[developer]\n"));

    // Started again on the same folders: home offers the workout with the counted set and the note.
    RoadDriver app;
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("currentWorkout")) << app.shownNames().toStdString();
    app.screenshot("periphery-12-offered-after-kill");
    ASSERT_TRUE(app.clickNamed("continueButton"));
    ASSERT_TRUE(app.waitFor("workoutPage"));
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    QQuickItem *row = onPeripheryPage(app, kPulldownPage, "setRowBody");
    ASSERT_TRUE(row) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] { return peripheryFirstSet(app) == std::make_pair(QString("5"), QString("60")); }))
        << "the counted set with the pin's weight, kept through the kill";
    QQuickItem *note = onPeripheryPage(app, kPulldownPage, "noteField");
    ASSERT_TRUE(note) << app.shownNames().toStdString();
    QQuickItem *noteText = app.findAll("textField", note).value(0);
    ASSERT_TRUE(noteText);
    EXPECT_TRUE(app.waitUntil([&] { return noteText->property("text").toString() == kPeripheryNote; }))
        << noteText->property("text").toString().toStdString();
    app.screenshot("periphery-13-continued");

    // The set row's note action, behind the row to its right: the set note page.
    ASSERT_TRUE(app.click(swipeToSetNote(app, kPulldownPage))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    app.screenshot("periphery-14-set-note");
    // "Attach Video" through the file picker: a clip of the walk's own, copied from the App's.
    const QString clip = install.filePath("pulldown-set.mp4");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MOVARA_SOURCE_DIR "/app/assets/landing/exercises/pull-up/clip.mp4"), clip));
    {
        FileDialogAnswer pick(clip);
        ASSERT_TRUE(chooseSetNoteMenuEntry(app, "attach_video")) << app.shownNames().toStdString();
        ASSERT_TRUE(app.waitUntil([&pick] { return pick.answered(); })) << "no file dialog";
        // Until the video is taken or a refusal's message box shows.
        app.waitUntil([&] { return !pick.refusal().isEmpty() || setVideoPlayer(app); });
        ASSERT_TRUE(pick.refusal().isEmpty()) << pick.refusal().toStdString();
    }
    const qint64 attachedLength = playSetVideo(app);
    ASSERT_GT(attachedLength, 0) << "the attached video plays: " << app.shownNames().toStdString();
    app.screenshot("periphery-15-video-attached");
    // "Trim Video", offered while the set is not yet submitted: the start handle moved to the middle leaves the
    // second half, which the set keeps.
    QQuickItem *trimDone = trimToSecondHalf(app);
    ASSERT_TRUE(trimDone) << app.shownNames().toStdString();
    app.screenshot("periphery-16-trimming");
    ASSERT_TRUE(app.click(trimDone));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("videoEditStartHandle"); }, 60000)) << app.shownNames().toStdString();
    qint64 trimmedLength = 0;
    ASSERT_TRUE(app.waitUntil([&] { return (trimmedLength = playSetVideo(app)) > 0; }, 30000)) << "the trimmed video plays";
    EXPECT_LT(trimmedLength, attachedLength) << "the set shows the shorter video";
    app.screenshot("periphery-17-trimmed");

    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("exerciseSetNotePage"); }));
    EXPECT_TRUE(onPeripheryPage(app, kPulldownPage, "setVideoEdit")) << "the row offers its video";
    // The finish keeps the set's video only when the recordings are saved, which its dialog asks.
    ASSERT_TRUE(finishSavingRecordings(app)) << app.shownNames().toStdString();
    app.screenshot("periphery-18-workout-log");

    // On the log, the pulldown's entry opens its logged sets; the camera of the recorded one opens its page.
    ASSERT_TRUE(clickLoggedSetCamera(app, "Lat Pulldown")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    // The page of the logged set plays the trimmed video it was finished with, now from the video library.
    EXPECT_TRUE(onPeripheryPage(app, "exerciseSetNotePage", "setVideo")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("5 Reps + 60 kg")) << "the counted set";
    EXPECT_TRUE(playsStreamedSetVideo(app)) << "the uploaded video plays";
    app.screenshot("periphery-19-logged-set-video");
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("exerciseSetNotePage"); }));

    // The statistics tab's recordings: the library, and the same set from its card.
    std::string failure;
    ASSERT_TRUE(leaveLog(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.waitFor("statisticsPage")) << app.shownNames().toStdString();
    QQuickItem *recordings = onPeripheryPage(app, "statisticsPage", "viewRecordingLibraryButton", 20000);
    ASSERT_TRUE(recordings) << "the recordings strip: " << app.shownNames().toStdString();
    scrollIntoView(app, recordings);
    app.screenshot("periphery-20-statistics-recordings");
    ASSERT_TRUE(app.click(recordings));
    QQuickItem *card = onPeripheryPage(app, "exerciseRecordingLibraryPage", "recordingCard0", 20000);
    ASSERT_TRUE(card) << app.shownNames().toStdString();
    EXPECT_EQ(app.findAll("recordingName", card).value(0) ? app.findAll("recordingName", card).value(0)->property("text").toString()
                                                          : QString(), "Lat Pulldown");
    app.screenshot("periphery-21-recording-library");
    ASSERT_TRUE(app.click(card));
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("5 Reps + 60 kg")) << "the same set";
    EXPECT_TRUE(playsStreamedSetVideo(app)) << "its video plays";
    app.screenshot("periphery-22-library-set");
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(app.clickNamed("recordingLibraryBack"));
    ASSERT_TRUE(app.waitFor("statisticsPage")) << app.shownNames().toStdString();

    // The coach reviews the set: from the workspace's messages, the athlete's conversation and the set's card.
    const auto [submissionThread, submissionMessage] = submittedSet();
    ASSERT_FALSE(submissionThread.empty()) << "the set was submitted to the coach";
    ASSERT_TRUE(storeSubmittedSetFrames()) << "the set's two frames";
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("loginButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(app.waitFor("emailField"), kPeripheryCoachEmail));
    ASSERT_TRUE(app.type(app.find("passwordField"), kPeripheryCoachPassword));
    ASSERT_TRUE(app.clickNamed("loginButton"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("coachingNavigationPage") != nullptr; }, 20000))
        << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/coaching/messages"));
    ASSERT_TRUE(app.clickNamed("threadRow_" + QString::fromStdString(submissionThread), {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *setMessage = app.waitFor("messageItem_" + QString::fromStdString(submissionMessage), {}, 20000);
    ASSERT_TRUE(setMessage) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.findAll("setReferenceCard", setMessage).isEmpty(); }, 20000));
    ASSERT_TRUE(app.click(app.findAll("setReferenceCard", setMessage).first()));
    ASSERT_TRUE(app.waitFor("exerciseSetNotePage")) << app.shownNames().toStdString();
    QQuickItem *aiCard = onPeripheryPage(app, "exerciseSetNotePage", "aiVideoReviewCard", 20000);
    ASSERT_TRUE(aiCard) << app.shownNames().toStdString();
    app.screenshot("periphery-24-coach-review");
    // The peer fails the first review and answers the second with no review: each time the card says so and
    // the coach's typed reply stays; the third gives the review.
    peer.answerStatus(500, R"({"error":{"message":"overloaded"}})");
    peer.answerText("Looks great to me!");
    peer.answerText(nlohmann::json{{"summary", kPeripheryReview},
                                   {"mistakes", {{{"title", "Elbows flare"}, {"description", "Keep the elbows in line with the cable."},
                                                  {"severity", 5}, {"timestampSec", 1.0}}}}}
                        .dump());
    QQuickItem *replyField = app.findAll("messageField", onPeripheryPage(app, "exerciseSetNotePage", "setNoteReplyForm")).value(0);
    ASSERT_TRUE(replyField) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(replyField, "Nice set"));
    QQuickItem *aiSubtitle = app.findAll("aiCardSubtitle", aiCard).value(0);
    ASSERT_TRUE(aiSubtitle);
    const size_t asked = peer.received().size();
    for (size_t attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(app.click(aiCard));
        ASSERT_TRUE(app.waitUntil([&] { return peer.received().size() == asked + attempt; }, 30000)) << "attempt " << attempt;
        EXPECT_TRUE(app.waitUntil([&] {
            return !aiCard->property("busy").toBool()
                   && aiSubtitle->property("text").toString() == "Failed to analyze video. Please try again.";
        }, 30000)) << "attempt " << attempt << ": " << aiSubtitle->property("text").toString().toStdString();
        EXPECT_EQ(replyField->property("text").toString(), "Nice set") << "the typed reply stays";
    }
    app.screenshot("periphery-25-review-failed");
    ASSERT_TRUE(app.click(aiCard));
    QQuickItem *resultText = onPeripheryPage(app, "exerciseSetNotePage", "analysisResultText", 30000);
    ASSERT_TRUE(resultText) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return resultText->property("text").toString() == kPeripheryReview; }))
        << resultText->property("text").toString().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return aiSubtitle->property("text").toString() == "Analysis successful"; }))
        << aiSubtitle->property("text").toString().toStdString();
    // The review's mistake comes ticked and its summary becomes the reply; the coach sends it as it is.
    QQuickItem *mistake = onPeripheryPage(app, "exerciseSetNotePage", "mistakeCheck");
    ASSERT_TRUE(mistake) << app.shownNames().toStdString();
    EXPECT_TRUE(mistake->property("checked").toBool()) << "the mistake the review found";
    EXPECT_TRUE(app.waitUntil([&] { return replyField->property("text").toString() == kPeripheryReview; }));
    app.screenshot("periphery-26-review-result");
    // The set's two frames, in the strip under the review: the coach has them drawn with the ticked mistake,
    // and both images join the reply.
    QQuickItem *strip = onPeripheryPage(app, "exerciseSetNotePage", "snapshotStrip");
    ASSERT_TRUE(strip) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return strip->property("count").toInt() == 2; }))
        << "tiles: " << strip->property("count").toInt();
    QQuickItem *annotate = onPeripheryPage(app, "exerciseSetNotePage", "aiAnnotateButton");
    ASSERT_TRUE(annotate) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return annotate->opacity() == 1.0; })) << "annotating waits for a ticked mistake";
    QQuickItem *replyForm = onPeripheryPage(app, "exerciseSetNotePage", "setNoteReplyForm");
    ASSERT_TRUE(replyAttachmentNames(replyForm).isEmpty()) << replyAttachmentNames(replyForm).join(", ").toStdString();
    scrollIntoView(app, annotate);
    ASSERT_TRUE(app.click(annotate));
    EXPECT_TRUE(app.waitUntil([&] {
        return replyAttachmentNames(replyForm) == QStringList{"annotation_0.png", "annotation_1.png"};
    }, 30000)) << "the reply's attachments: " << replyAttachmentNames(replyForm).join(", ").toStdString();
    QQuickItem *notice = onPeripheryPage(app, "exerciseSetNotePage", "snapshotNotice", 0);
    EXPECT_TRUE(!notice || notice->property("text").toString().isEmpty()) << notice->property("text").toString().toStdString();
    EXPECT_TRUE(app.waitUntil([&] {
        const QList<QQuickItem *> shown = app.findAll("attachmentThumbnail_1", replyForm);
        return std::any_of(shown.begin(), shown.end(), [](QQuickItem *thumbnail) { return thumbnail->isVisible(); });
    })) << "both images show in the reply";
    app.screenshot("periphery-26b-annotated-images");
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "sendButtonFull")));
    ASSERT_TRUE(onPeripheryPage(app, "exerciseSetNotePage", "submissionClosed", 30000)) << app.shownNames().toStdString();
    app.screenshot("periphery-27-review-sent");
    EXPECT_TRUE(app.waitUntil([&] {
        return storedMessageAttachments(submissionThread, kPeripheryReview) == QStringList{"annotation_0.png", "annotation_1.png"};
    })) << "the sent reply's attachments: " << storedMessageAttachments(submissionThread, kPeripheryReview).join(", ").toStdString();

    // The athlete finds the closed review with the coach's feedback on the set, from the recording library.
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(signOut(app, failure, false)) << failure;
    ASSERT_TRUE(signIn(app, "periphery@example.com", kRoadPassword, failure)) << failure;
    ASSERT_TRUE(app.clickNamed("largeTab1"));
    ASSERT_TRUE(app.clickNamed("viewRecordingLibraryButton", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseRecordingLibraryPage", "recordingCard0", 20000)));
    QQuickItem *feedback = onPeripheryPage(app, "exerciseSetNotePage", "coachFeedbackText", 20000);
    ASSERT_TRUE(feedback) << app.shownNames().toStdString();
    EXPECT_EQ(feedback->property("text").toString(), kPeripheryReview);
    app.screenshot("periphery-28-closed-review");
    ASSERT_TRUE(app.click(onPeripheryPage(app, "exerciseSetNotePage", "setNoteBack")));
    ASSERT_TRUE(app.clickNamed("recordingLibraryBack"));

    // The workout generator: the home tab offers it off the coaching platform only, so here it opens by its
    // location, as a link into the App does. Its back arrow leaves it for the home tab, as nothing lies below it.
    ASSERT_TRUE(app.clickNamed("largeTab0"));
    ASSERT_TRUE(openWorkoutGenerator(app, failure)) << failure;
    EXPECT_TRUE(app.waitFor("questionnaireTitle", "Create your workout"));
    app.screenshot("periphery-23-generator");
    ASSERT_TRUE(app.clickNamed("questionnaireBack")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("workoutGeneratorPage"); })) << "the generator was left";
    EXPECT_TRUE(app.waitFor("homePage")) << app.shownNames().toStdString();
    // The home page's cards are made as it shows again: their row may come a frame after the page.
    EXPECT_TRUE(app.waitFor("homeWorkoutActions")) << "back on the home tab";
}

// The sensor's calibration, a walk of its own: calibrated at rest, the sensor reads the stack as standing at its
// lowest pin, which would change the weight of the set that the walk above counts.
TEST(Periphery, TheSensorIsCalibratedFromItsPage)
{
    FreshInstall install;
    // Calibrated at rest: the four seconds of it before the repetitions are longer than the way to the page.
    ASSERT_TRUE(chooseSimulatedSensor(install, 4000));
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "calibration@example.com", failure)) << failure;
    ASSERT_TRUE(startSupersetsWorkout(app, failure)) << failure;
    ASSERT_TRUE(logSet(app, kPressPage, 0, "10", "20", failure)) << failure;
    ASSERT_TRUE(showExercise(app, "Lat Pulldown"));
    ASSERT_TRUE(updateSignedInUser({{"allowTavik", true}}));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "tavikContent", 20000)) << app.shownNames().toStdString();
    // "Calibrate" from the sensor's settings: ten of its distances become the stored reference; then back.
    ASSERT_TRUE(app.click(onPeripheryPage(app, kPulldownPage, "tavikSettings")));
    ASSERT_TRUE(app.waitFor("tavikCalibrate")) << app.shownNames().toStdString();
    app.screenshot("periphery-09b-sensor-settings");
    ASSERT_TRUE(app.clickNamed("tavikCalibrate")) << app.shownNames().toStdString();
    QQuickItem *lowestPin = onPeripheryPage(app, "tavikCalibrationPage", "lowestPin");
    ASSERT_TRUE(lowestPin) << app.shownNames().toStdString();
    const QString storedBefore = lowestPin->property("text").toString();
    ASSERT_TRUE(app.click(onPeripheryPage(app, "tavikCalibrationPage", "calibrate")));
    QQuickItem *measured = onPeripheryPage(app, "tavikCalibrationPage", "resultValue", 15000);
    ASSERT_TRUE(measured) << app.shownNames().toStdString();
    EXPECT_TRUE(measured->property("text").toString().startsWith("Value: ")) << measured->property("text").toString().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return lowestPin->property("text").toString() != storedBefore; }))
        << "the reference is stored: " << storedBefore.toStdString();
    app.screenshot("periphery-10-calibrated");
    ASSERT_TRUE(app.click(onPeripheryPage(app, "tavikCalibrationPage", "leave")));
    ASSERT_TRUE(app.waitUntil([&app] { return !app.find("tavikCalibrationPage"); }));
    ASSERT_TRUE(onPeripheryPage(app, kPulldownPage, "tavikContent")) << app.shownNames().toStdString();
}

// Without an AI endpoint: the coach's review column says that the AI video review is not set up, and the set,
// the mistakes and the reply stay as they were.
TEST(Periphery, WithoutAnAiEndpointTheCoachIsToldTheReviewIsNotSetUp)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "no-ai@example.com", failure)) << failure;
    ASSERT_TRUE(makeAthletesCoach());
    const std::string athlete = storeSubmittedPulldown();
    ASSERT_FALSE(athlete.empty());
    ASSERT_TRUE(signOut(app, failure)) << failure;
    ASSERT_TRUE(signIn(app, kPeripheryCoachEmail, kPeripheryCoachPassword, failure, "coachingNavigationPage")) << failure;
    // The set by its address, as a link to the submission opens it.
    ASSERT_TRUE(openLocation(app, QString::fromStdString("/coaching/client/" + athlete + "/submission/entry-pulldown/set-1")));
    QQuickItem *aiCard = onPeripheryPage(app, "exerciseSetNotePage", "aiVideoReviewCard", 20000);
    ASSERT_TRUE(aiCard) << app.shownNames().toStdString();
    QQuickItem *subtitle = app.findAll("aiCardSubtitle", aiCard).value(0);
    QQuickItem *replyField = app.findAll("messageField", onPeripheryPage(app, "exerciseSetNotePage", "setNoteReplyForm")).value(0);
    ASSERT_TRUE(subtitle && replyField) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(replyField, "Nice set"));
    ASSERT_TRUE(app.click(aiCard));
    EXPECT_TRUE(app.waitUntil([&] { return subtitle->property("text").toString() == "AI video review is not set up on this machine."; }, 20000))
        << subtitle->property("text").toString().toStdString();
    EXPECT_EQ(replyField->property("text").toString(), "Nice set");
    EXPECT_FALSE(onPeripheryPage(app, "exerciseSetNotePage", "analysisResultText", 0));
    EXPECT_TRUE(replyField->isVisible()) << "the review stays open";
    EXPECT_FALSE(onPeripheryPage(app, "exerciseSetNotePage", "submissionClosed", 0));
    app.screenshot("periphery-29-no-ai-endpoint");
}
