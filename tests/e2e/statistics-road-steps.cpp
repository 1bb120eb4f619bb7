#include "statistics-road-steps.h"

#include "road-steps.h"
#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QTest>

#include <optional>

namespace movara::test_support {

namespace {

constexpr const char *kSupersetPull = "BaseExercisePlayerPage-catalogue-upper-body-supersets-us-a2";
constexpr const char *kSquat = "BaseExercisePlayerPage-catalogue-full-body-foundations-ff-1";
constexpr const char *kBench = "BaseExercisePlayerPage-catalogue-full-body-foundations-ff-2";

} // namespace

bool leaveLog(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.clickNamed("doneButton"))
        return failed("the log has no done button");
    if (!app.waitUntil([&app] { return !app.find("workoutLogPage"); }, 20000))
        return failed("the log stayed open");
    // Under the log lies the routine page the workout was started from, or the tabs when it was continued
    // from the home tab.
    QQuickItem *routine = nullptr;
    app.waitUntil([&] { return (routine = app.find("routinePage")) != nullptr || app.find("largeTab0"); }, 3000);
    if (routine && !app.clickNamed("backAction"))
        return failed("the routine page has no way back");
    return true;
}

bool finishWorkout(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!app.clickNamed("overviewFinish"))
        return failed("the overview has no finish");
    if (!app.clickNamed("dialogButton_Finish"))
        return failed("the finish was not asked to be confirmed");
    if (!app.waitFor("workoutLogPage", {}, 20000))
        return failed("the log did not follow the finish");
    return true;
}

bool runTwoCatalogueWorkouts(RoadDriver &app, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    if (!startSupersetsWorkout(app, failure))
        return false;
    // The superset pages its partners: a set of the press, then one of the pulldown.
    if (!logSet(app, kSupersetPressPage, 0, "10", "22.5", failure))
        return false;
    if (!showExercise(app, "Lat Pulldown"))
        return failed("the overview has no Lat Pulldown");
    if (!logSet(app, kSupersetPull, 0, "12", "40", failure) || !finishWorkout(app, failure) || !leaveLog(app, failure))
        return false;

    if (!app.clickNamed("largeTab2"))
        return failed("no Search tab");
    if (!app.clickNamed("pagedRoutine_catalogue-routine-full-body-foundations"))
        return failed("the catalogue's Full Body Foundations is not listed");
    if (!app.clickNamed("startWorkout"))
        return failed("Full Body Foundations has no start");
    if (!app.waitFor("workoutPage"))
        return failed("the second workout did not open");
    if (!showExercise(app, "Barbell Back Squat") || !logSet(app, kSquat, 0, "5", "60", failure))
        return failure.empty() ? failed("the overview has no Barbell Back Squat") : false;
    if (!showExercise(app, "Barbell Bench Press") || !logSet(app, kBench, 0, "8", "50", failure))
        return failure.empty() ? failed("the overview has no Barbell Bench Press") : false;
    return finishWorkout(app, failure) && leaveLog(app, failure);
}

bool typeHoldingShift(RoadDriver &app, QQuickItem *field, const QString &text)
{
    QObject *input = field ? field->property("field").value<QObject *>() : nullptr;
    auto *inputItem = qobject_cast<QQuickItem *>(input);
    if (!inputItem || !app.click(inputItem))
        return false;
    inputItem->forceActiveFocus();
    QTest::keyClick(&app.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&app.view(), Qt::Key_Backspace);
    bool shiftHeld = false;
    for (const QChar c : text) {
        const bool wantsShift = c.isUpper() || c == QLatin1Char(' ');
        if (wantsShift != shiftHeld) {
            if (wantsShift)
                QTest::keyPress(&app.view(), Qt::Key_Shift);
            else
                QTest::keyRelease(&app.view(), Qt::Key_Shift, Qt::ShiftModifier);
            shiftHeld = wantsShift;
        }
        const Qt::Key key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &app.view(), key, QString(c), shiftHeld ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (shiftHeld)
        QTest::keyRelease(&app.view(), Qt::Key_Shift, Qt::ShiftModifier);
    drainEvents();
    return input->property("text").toString() == text;
}

backend::Json signedInUserDocument()
{
    auto &backend = host::BackendHost::instance();
    std::optional<backend::Json> user;
    backend.run<backend::Json>(
        [&backend] {
            const std::string uid = backend.callerUid();
            const auto document = uid.empty() ? std::nullopt : backend.documents().getAsServer("Users/" + uid);
            return document ? document->data : backend::Json();
        },
        [&user](backend::Json found) { user = std::move(found); }, [&user](const backend::BackendError &) { user = backend::Json(); });
    waitUntil([&user] { return user.has_value(); });
    return user.value_or(backend::Json());
}

QString shownText(RoadDriver &app, const QString &name)
{
    QQuickItem *item = app.find(name);
    return item ? item->property("text").toString() : QString();
}

QString loadedHeatMapSummary(RoadDriver &app)
{
    QQuickItem *skeleton = app.find("statisticsSkeleton");
    if (skeleton && skeleton->property("active").toBool())
        return {};
    return shownText(app, "heatMapSummary");
}

bool editProfileAsAlexDoe(RoadDriver &app, const QString &shotPrefix, std::string &failure)
{
    const auto failed = failedStep(app, failure);
    const auto shot = [&](const char *name) {
        if (!shotPrefix.isEmpty())
            app.screenshot(shotPrefix + QString::fromLatin1(name));
    };
    if (!app.clickNamed("largeTab3") || !app.waitFor("profilePage"))
        return failed("no profile tab");
    if (!app.clickNamed("profileMenuButton") || !app.clickNamed("profileMenuItem_edit-profile"))
        return failed("no Edit Profile in the account menu");
    if (!app.waitFor("editProfilePage"))
        return failed("Edit Profile did not open");
    shot("edit-profile");

    // Two letters are refused on saving, with the reason under the field, and the page stays.
    if (!app.type(app.waitFor("usernameField"), "ab"))
        return failed("the username field did not take two letters");
    if (!app.clickNamed("saveProfileButton"))
        return failed("no save button");
    if (!app.waitForText("Username must be at least 3 characters long", 5000))
        return failed("a two-letter username was not refused with its message");
    if (!app.find("editProfilePage"))
        return failed("the refused save left the page");
    if (signedInUserDocument().value("username", "") != "roadrunner")
        return failed("the refused username was stored");
    shot("edit-profile-refused");

    if (!typeHoldingShift(app, app.find("usernameField"), kProfileName))
        return failed("\"Alex Doe\" typed with Shift did not arrive whole");
    if (app.find("globalContentSearchDialog"))
        return failed("Shift+Space in the field opened the search");
    QQuickItem *gender = app.find("genderChoice");
    const QList<QQuickItem *> female = gender ? app.findAll("segment1", gender) : QList<QQuickItem *>{};
    if (female.size() != 1 || !app.click(female.first()))
        return failed("no Female choice");
    if (!app.type(app.find("weightField"), "80"))
        return failed("the weight field did not take 80");
    QQuickItem *units = app.find("weightUnitChoice");
    const QList<QQuickItem *> pounds = units ? app.findAll("segment1", units) : QList<QQuickItem *>{};
    if (pounds.size() != 1 || !app.click(pounds.first()))
        return failed("no lb choice");
    QQuickItem *weight = app.find("weightField");
    const auto weightReads = [&](const QString &value) {
        QObject *input = weight ? weight->property("field").value<QObject *>() : nullptr;
        return input && input->property("text").toString() == value;
    };
    if (!app.waitUntil([&] { return weightReads("176"); }, 5000))
        return failed("80 kg switched to lb does not read 176");
    shot("edit-profile-filled");
    if (!app.clickNamed("saveProfileButton"))
        return failed("no save button");
    if (!app.waitFor("successSnackbar", {}, 10000))
        return failed("no snackbar after saving");
    shot("profile-saved");
    return true;
}

} // namespace movara::test_support
