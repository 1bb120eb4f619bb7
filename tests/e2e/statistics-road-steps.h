#pragma once

#include "road-driver.h"

#include "backend/json.h"

#include <QString>

#include <string>

namespace movara::test_support {

/// From the home tab: runs the catalogue's "Upper Body Supersets" (a set of each superset partner) and "Full Body
/// Foundations" (a squat and a bench-press set) from the Search tab and finishes both, each ending on its log;
/// ends on the routine page the second log closes to. On failure, says which step failed.
bool runTwoCatalogueWorkouts(RoadDriver &app, std::string &failure);

/// On a running workout: finishes it through the overview and its confirmation; ends on the workout's log.
bool finishWorkout(RoadDriver &app, std::string &failure);

/// On a workout's log: closes it with its done button and goes back from the routine page it returns to, onto the
/// tab that the routine was opened from.
bool leaveLog(RoadDriver &app, std::string &failure);

/// The name, weight and unit that the profile walks give the new account.
inline const QString kProfileName = QStringLiteral("Alex Doe");

/// From any tab: opens Edit Profile from the profile tab's account menu, where a two-letter username is
/// refused with its message and left unsaved; then types "Alex Doe" with Shift held for the capitals and the
/// space, chooses Female, types a weight of 80 kg and switches it to lb, saves, and waits for the snackbar.
/// Screenshots under `shotPrefix` when it is not empty. On failure, says which step failed.
bool editProfileAsAlexDoe(RoadDriver &app, const QString &shotPrefix, std::string &failure);

/// Clicks the field, selects what it holds and types `text` as a user would: Shift held down for every capital
/// and every space, released for the rest.
bool typeHoldingShift(RoadDriver &app, QQuickItem *field, const QString &text);

/// The signed-in account's user document as the back end holds it; null when nobody is signed in.
backend::Json signedInUserDocument();

/// The text of the first visible item with this name; empty when none is shown.
QString shownText(RoadDriver &app, const QString &name);

/// The Progress tab's heat-map summary once the statistics have loaded; empty while their placeholder covers
/// the sections. Under it the summary may count loaded workouts beside exercises and sets not yet counted.
QString loadedHeatMapSummary(RoadDriver &app);

} // namespace movara::test_support
