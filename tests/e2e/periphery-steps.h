#pragma once

// Steps around a running exercise that the periphery walks and their benchmark share: the sensor page's count,
// the set note page's video and menu, and the way to a set's note page.

#include "road-steps.h"

#include <QString>

#include <string>

namespace movara::test_support {

inline constexpr const char *kPressPage = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1";
inline constexpr const char *kPulldownPage = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2";

/// What a developer sets before the App starts: the simulated distance sensor playing the trace file, and no
/// get-ready countdown.
bool chooseSimulatedSensorTrace(const FreshInstall &install, const QString &trace);

/// Points the AI endpoint setting at a chat-completions server (a fake peer's address), before the App starts.
bool chooseAiPeer(const FreshInstall &install, const std::string &baseUrl);

/// The first item of that name on the page of that name, waited for.
QQuickItem *onPeripheryPage(RoadDriver &app, const QString &page, const QString &name, int timeoutMs = 15000);

/// The repetitions that the sensor page's set line shows: live while the set runs, its field after; -1 for none.
int sensorPageReps(RoadDriver &app);

/// Swipes the first set row of the exercise page named `page` open; its note action, or null.
QQuickItem *swipeToSetNote(RoadDriver &app, const QString &page);

/// The player of the set's video on the set note page; null while none is shown.
QObject *setVideoPlayer(RoadDriver &app);

/// Plays the set's video on the set note page and gives its length in milliseconds once it plays; 0 when it
/// never played.
qint64 playSetVideo(RoadDriver &app);

/// Plays the set's video on the set note page when it is streamed from the back end, which Qt 6.4's player gives
/// no length: true once it plays past its start.
bool playsStreamedSetVideo(RoadDriver &app);

/// Opens the set note page's menu and chooses the entry of that value.
bool chooseSetNoteMenuEntry(RoadDriver &app, const QString &value);

/// Finishes the running workout from its overview with its recordings saved, as the finish dialog asks; true
/// once the workout's log shows.
bool finishSavingRecordings(RoadDriver &app);

/// On the workout log, the camera of the first recorded set of the exercise named so: opens the exercise's
/// entry until the camera shows (an upload that ends meanwhile redraws the list with its entries closed);
/// null when none shows.
QQuickItem *loggedSetCamera(RoadDriver &app, const QString &exerciseName);
/// Clicks that camera; one that goes with a redraw of the list before the click is looked for again. False
/// when none shows or stays.
bool clickLoggedSetCamera(RoadDriver &app, const QString &exerciseName);

/// From the set note page: opens "Trim Video" and drags the start handle to the middle; the editor's done
/// button, not yet clicked, or null.
QQuickItem *trimToSecondHalf(RoadDriver &app);

} // namespace movara::test_support
