#pragma once

#include "road-steps.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace movara::host {
class BackendHost;
}

namespace movara::test_support {

/// The shipped recording of ten squats that the replay camera plays.
QString squatRecordingPath();

/// Writes what a developer sets in the App's settings file before it starts: the host's simulated bike, the
/// cardio tile on the home tab and the replay camera playing the shipped squat recording.
bool chooseSimulatedMachineAndReplayCamera(const FreshInstall &install);

/// The embedded back end of the walk, for its test-only fault switches before the App starts: named as the host
/// names the program first, so that it opens the folders the App will use.
host::BackendHost &roadBackEnd();

/// The value a cardio metric tile with this label shows, "" when no such tile is shown.
QString cardioTileValue(RoadDriver &app, const QString &label);

/// The finished workouts of the signed-in account as the back end holds them (the "workout" of each thread).
std::vector<backend::Json> finishedWorkouts();
/// How many of the workout's machine samples were taken before `moment`.
int samplesBefore(const backend::Json &workout, const QDateTime &moment);

/// Brings back the follow-along player's controls where they hid while the video plays, and waits until
/// they have faded in.
bool showPlayerControls(RoadDriver &app);
/// Shows the follow-along player's controls, clicks the control named `name` once they stand, and waits until it
/// did what `took` tells. The controls hide 3 s after they were shown while the video plays: the click comes well
/// before.
bool clickPlayerControl(RoadDriver &app, const QString &name, const std::function<bool()> &took);
/// Closes the player's metric sheet and waits until it has gone: while it slides away it still takes the
/// clicks meant for the player below.
bool closeMetricSheet(RoadDriver &app);
/// Whether the player's remaining time counts on: a clip that loads and reports playing can still stand on
/// its first frame.
bool videoTimeMoves(RoadDriver &app);
/// The follow-along player's position in whole seconds as its page last polled it; -1 without the page.
int playerPositionSeconds(RoadDriver &app);

} // namespace movara::test_support
