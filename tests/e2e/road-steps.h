#pragma once

#include "road-driver.h"

#include "backend/json.h"

#include <QColor>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace movara::host {
class BackendHost;
}

namespace movara::test_support {

/// A step's failure: says which step failed and what was shown, and gives false.
inline auto failedStep(RoadDriver &app, std::string &failure)
{
    return [&app, &failure](const std::string &step) {
        failure = step + "; shown: " + app.shownNames().toStdString();
        return false;
    };
}

/// RoadDriver::resize for a step that reports by `failure`: false with the sizes found when the App's view did
/// not take the window's new size.
inline bool resized(const RoadDriver &app, int width, int height, std::string &failure)
{
    const testing::AssertionResult sized = app.resize(width, height);
    if (!sized)
        failure = sized.message();
    return bool(sized);
}

/// A data, config and cache folder of the walk's own, so that the App starts as a fresh install. Made
/// before the App starts.
class FreshInstall {
public:
    FreshInstall();
    /// A path inside the install's folder, for files that the walk's programs share.
    QString filePath(const QString &name) const { return m_home.filePath(name); }
    /// Writes the App's settings file as a tester would before the App starts (developer switches, say).
    bool writeSettings(const QByteArray &settings) const;

private:
    QTemporaryDir m_home;
};

/// Runs the test `test` of this program as a program of its own on the same install, hands it in the environment
/// variable `markerVariable` a file to make once it has come as far as it should, and kills it with SIGKILL once
/// it has made it, as a crash would end it there; fails when it never made the file or ended by itself.
testing::AssertionResult runUntilMarkedThenKill(const FreshInstall &install, const char *markerVariable, const QString &test);

/// A picture of one colour with a caption, saved in the install's folder as `name`.png; its address as a file URL.
std::string roadPicture(const FreshInstall &install, const QString &name, const QColor &color);

/// What a coach's invitation does for the signed-in account, done as the back end's server would do it: the
/// account becomes a client of an organisation, and so reaches the client's tabs instead of the
/// organisation's creation, which a self-registered account on the coaching platform sees.
bool joinRoadOrganisation();
/// Runs `work` on the back end's worker as its server would, for the signed-in account's id; false when nobody is
/// signed in or the work failed.
bool runForSignedInUser(std::function<void(host::BackendHost &backend, const std::string &uid)> work);
/// Changes fields of the signed-in account's user document as the server would (roles included), with the
/// road's organisation in place.
bool updateSignedInUser(const backend::Json &fields);

/// Stores the signed-in account's personal program (two days of one phase) with the answers it was made
/// from, as a finished questionnaire would; in the road's organisation.
bool storePersonalProgram(const backend::Json &questionnaire);
/// What a walk changes in a generated program before it is stored, as the server would write it: the program's
/// row (its columns) for the signed-in account, with the back end at hand for routines of its own.
using ProgramChange = std::function<void(host::BackendHost &backend, const std::string &uid, backend::Json &schedule)>;
/// Stores, as the signed-in user's started personal program, what the embedded back end's generator makes of the
/// answers, with the routines its days name; `change`, when given, rewrites the program first.
bool storeGeneratedPersonalProgram(const backend::Json &questionnaire, const ProgramChange &change = {});

/// The password of the accounts that the walks sign up.
inline const QString kRoadPassword = QStringLiteral("Road-2026-pass");

/// Signs a new account up through the landing page; ends on the start page of a user without organisation, which a
/// self-registered account on the coaching platform sees. On failure, says which step failed and what was shown.
bool signUpToOrganisationStart(RoadDriver &app, const QString &email, std::string &failure);

/// Signs a new account up through the landing page and lets it join the road's organisation; ends on the
/// home tab. On failure, says which step failed and what was shown.
bool signUpAndJoin(RoadDriver &app, const QString &email, std::string &failure);

/// Logs out through the account menu of the profile tab, or of the coach workspace when `fromProfileTab` is
/// false, confirming the question; ends on the landing page.
bool signOut(RoadDriver &app, std::string &failure, bool fromProfileTab = true);

/// Logs in with e-mail and password from the landing page; ends on the page named `home` (the client's home tab,
/// or "coachHomePage" for a coach).
bool signIn(RoadDriver &app, const QString &email, const QString &password, std::string &failure,
            const QString &home = QStringLiteral("homePage"));

/// A finished workout in the signed-in account's history, as the back end holds it for that account.
struct HistoryEntry {
    std::string id;
    std::string name;
    /// Reps and weight of every set that was logged with its reps, in the workout's order.
    std::vector<std::pair<double, double>> loggedSets;
};
std::vector<HistoryEntry> workoutHistory();

/// Chooses `entry` in the drop-down of the settings row named `row`, with one click on the row and one on the
/// entry, and waits until the row shows `shown` (the entry itself unless the choice renames it, as a new language
/// does).
testing::AssertionResult chooseInRow(RoadDriver &app, const char *row, const QString &entry, QString shown = {});

/// From the home tab: opens the catalogue's "Upper Body Supersets" from the Search tab; ends on its routine
/// page with the start button shown.
bool openSupersetsRoutine(RoadDriver &app, std::string &failure);

/// The workout page of the first exercise of the catalogue's "Upper Body Supersets", the press.
inline constexpr const char *kSupersetPressPage = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a1";

/// From the home tab: opens the catalogue's "Upper Body Supersets" from the Search tab and starts it; ends
/// on the workout page.
bool startSupersetsWorkout(RoadDriver &app, std::string &failure);

/// Pages the running workout to an exercise by tapping its row in the overview.
bool showExercise(RoadDriver &app, const QString &name);

/// Types the reps and the weight into row `set` (from 0) of the exercise page named `page`.
bool enterSet(RoadDriver &app, const QString &page, int set, const QString &reps, const QString &weight,
              std::string &failure);
/// What ticks row `set` of the exercise page named `page` done: its stop button while it runs, else its box.
QQuickItem *setTick(RoadDriver &app, const QString &page, int set);
/// Ticks row `set` of the exercise page named `page` done (or stops it while it runs).
bool tickSet(RoadDriver &app, const QString &page, int set, std::string &failure);

/// Logs a set on the exercise page named `page`: types the reps and the weight into its row `set` (from 0)
/// and ticks it done. On failure, says which step failed.
bool logSet(RoadDriver &app, const QString &page, int set, const QString &reps, const QString &weight,
            std::string &failure);

/// On a page with a muscle map: scrolls the named back figure into view, taps its first tinted region and checks
/// that the muscle-group sheet opens with the region's group outlined (a picture of it under the shot's name);
/// closes the sheet with a press above it and checks that the outline is gone. On failure, says which step failed.
bool tapTrainedMuscle(RoadDriver &app, const QString &figureName, const QString &shotName, std::string &failure);

/// Taps the centre of the figure's first region drawn in a colour other than the untrained grey, as the figure
/// reports it; that region's number, or 0 when none is tinted.
int tapTintedRegion(RoadDriver &app, QQuickItem *figure);

/// Scrolls the nearest flickable above the item so that the item stands inside the window.
void scrollIntoView(RoadDriver &app, QQuickItem *item);

/// Scrolls the shown item of that name into the window, found at the call: a page that is still filling in may
/// have made it anew since a walk first saw it. False when none is shown.
bool scrollIntoView(RoadDriver &app, const QString &name);

/// Scrolls the shown client page down to the client's feed until one of its rows stands there: the feed makes
/// its rows only near the part of the page that is shown, and a user scrolls down to it. False when none came.
bool scrollToClientFeed(RoadDriver &app, int timeoutMs = 20000);

/// The first visible item under `item` (itself included) whose object name starts with `prefix`, depth first:
/// a row named after its record, whichever record comes first.
QQuickItem *firstNamedLike(QQuickItem *item, const QString &prefix);

/// Opens a location as a link into the App would: through the root router that the root view follows.
bool openLocation(RoadDriver &app, const QString &location);

/// In the exercise library: opens the filter sheet and ticks the muscle group and the equipment in it (their
/// wire names), leaving the sheet open at its "Apply". On failure, says which step failed.
bool tickLibraryFilters(RoadDriver &app, const QString &muscle, const QString &equipment, std::string &failure);

/// Picks `path` in the next file dialog that the App opens, as a user who chooses that file in it. The dialog
/// waits for its answer in a loop of its own, which the walk's steps cannot reach: a timer of the walk's, which
/// that loop runs too, answers it once it shows.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString &path);
    /// Whether a dialog was shown and answered with the file.
    bool answered() const { return *m_answered; }
    /// Why the dialog could not be answered with the file; empty while it could.
    QString refusal() const { return *m_refusal; }

private:
    std::unique_ptr<QTimer> m_timer;
    std::shared_ptr<bool> m_answered;
    std::shared_ptr<QString> m_refusal;
};

/// In a first half run by runUntilMarkedThenKill: writes the marker its variable names.
void writeFirstHalfMarker(const char *markerVariable);

/// Writes a killed run's marker aside and renames it into place, so that the walk waiting for the marker, which
/// kills the run as soon as the file is there, always reads it whole. False when it could not be written.
bool writeMarkerWhole(const QString &path, const QByteArray &contents);

} // namespace movara::test_support
