// Programs and schedules as a new user walks them in the real App. A shipped program is found in the program
// list, its schedule switched and started; the running copy's calendar and day sheet show today's workout; the
// schedule is edited (days swapped and copied by drag and drop, a week added, a phase renamed) and saved on
// leaving; the App is killed while holding later unsaved edits and, restarted, reads the saved schedule back;
// an emptied program name is refused. The personal program is made through the questionnaire; its page is
// read at two widths with its muscle map's sheet, its duration changed with the generator failing and then
// working, its reminder set, its equipment taken away (its tips then name what it cannot train), the program
// skipped forward (a drop before the current day refused), a later day marked completed in its sheet, saved,
// and today's workout started from the page's upcoming list and done.

#include "questionnaire-steps.h"
#include "road-steps.h"

#include "host/services/backend/backend-host.h"
#include "support/event-loop.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara::test_support;
using movara::backend::Json;

namespace {

/// Where the first run of the killed walk writes the schedule it saved, once it holds unsaved edits.
constexpr const char *kSavedScheduleMarker = "MOVARA_PROGRAMS_ROAD_SAVED_SCHEDULE";
constexpr const char *kRenamedPhase = "Road Base Phase";

void settleRoad(RoadDriver &app, int ms = 1000)
{
    app.waitUntil([] { return false; }, ms);
}

/// The schedule with this id as the relational store holds it for the signed-in account; null when none is.
Json storedSchedule(const QString &id)
{
    auto &backend = movara::host::BackendHost::instance();
    std::optional<Json> found;
    backend.run<Json>(
        [&backend, id = id.toStdString()] {
            const Json rows = backend.executeRelational("GetScheduleWithPhases", {{"id", id}}).value("schedules", Json::array());
            return rows.size() == 1 ? rows[0] : Json();
        },
        [&found](Json row) { found = std::move(row); },
        [&found](const movara::backend::BackendError &error) { found = Json{{"error", error.what()}}; });
    waitUntil([&found] { return found.has_value(); });
    return found.value_or(Json());
}

/// The id of the schedule the schedule editor shows; empty when it shows none.
QString shownScheduleId(RoadDriver &app)
{
    QQuickItem *view = app.find("editScheduleView");
    QObject *editor = view ? view->property("editor").value<QObject *>() : nullptr;
    const QVariant record = editor ? editor->property("record") : QVariant();
    const QMetaObject *meta = record.metaType().metaObject();
    const int id = meta ? meta->indexOfProperty("id") : -1;
    return id < 0 ? QString() : meta->property(id).readOnGadget(record.constData()).toString();
}

/// The phases of the stored schedule with this id; null when it has none.
Json storedPhases(const QString &id)
{
    const Json schedule = storedSchedule(id);
    return schedule.is_object() && schedule.contains("phases") ? schedule["phases"] : Json();
}

/// The grid cells of the first phase block, in their order.
QList<QQuickItem *> firstPhaseCells(RoadDriver &app)
{
    QQuickItem *block = app.find("phaseBlock_0");
    QList<QQuickItem *> cells;
    for (QQuickItem *cell : block ? app.findAll("phaseGridCells", block) : QList<QQuickItem *>{})
        for (QQuickItem *child : cell->childItems())
            if (child->objectName().startsWith("gridCell_"))
                cells << child;
    std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->objectName().mid(9).toInt() < b->objectName().mid(9).toInt();
    });
    return cells;
}

/// Drags one grid cell onto another as a mouse would, in small steps; with Shift held at the drop when `copy`.
void dragCell(RoadDriver &app, QQuickItem *from, QQuickItem *to, bool copy)
{
    QQuickView &view = app.view();
    const QPoint start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2)).toPoint();
    const QPoint end = to->mapToScene(QPointF(to->width() / 2, to->height() / 2)).toPoint();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, start);
    drainEvents();
    constexpr int steps = 12;
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(&view, start + (end - start) * step / steps, 15);
        drainEvents();
    }
    if (copy)
        QTest::keyPress(&view, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseRelease(&view, Qt::LeftButton, copy ? Qt::ShiftModifier : Qt::NoModifier, end, 15);
    drainEvents();
    if (copy)
        QTest::keyRelease(&view, Qt::Key_Shift, Qt::NoModifier);
    drainEvents();
}

/// From the home tab: the Search tab's program list (by its path), a shipped program, its second schedule, started; ends on
/// the running copy's schedule page.
void startAShippedProgram(RoadDriver &app)
{
    // The program list has no tab of its own: the Search tab's lists are workouts, exercises and lectures, and
    // the programs list is reached by its path, as a link into the App would.
    ASSERT_TRUE(app.clickNamed("largeTab2")) << app.shownNames().toStdString();
    ASSERT_TRUE(openLocation(app, "/content/programs"));
    ASSERT_TRUE(app.waitFor("contentProgram_catalogue-program-strength-foundations"));
    app.screenshot("programs-00-program-list");
    ASSERT_TRUE(app.clickNamed("contentProgram_catalogue-program-strength-foundations"));
    ASSERT_TRUE(app.waitFor("programPageName", "Strength Foundations")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("pillLabel", "Foundations: Three Days a Week")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("scheduleView"));
    app.screenshot("programs-01-program-page");

    ASSERT_TRUE(app.clickNamed("scheduleSelector"));
    ASSERT_TRUE(app.waitFor("choiceTitle", "Foundations: Four Days a Week")) << app.shownNames().toStdString();
    app.screenshot("programs-02-schedule-selector");
    ASSERT_TRUE(app.clickNamed("scheduleChoice_1"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("scheduleChoice_1") == nullptr; })) << "the sheet closes";
    ASSERT_TRUE(app.waitFor("pillLabel", "Foundations: Four Days a Week"));
    settleRoad(app, 500);

    ASSERT_TRUE(app.clickNamed("startProgram"));
    ASSERT_TRUE(app.waitFor("schedulePage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editSchedulePage")) << app.shownNames().toStdString();
}

/// On the running copy: today's calendar tile shows a planned workout, and a tap opens the day's sheet with
/// its routine; the sheet is closed again.
void readTodayInTheCalendar(RoadDriver &app)
{
    const QDate today = QDate::currentDate();
    const QString todayName = QStringLiteral("calendarDay_%1-%2-%3").arg(today.year()).arg(today.month()).arg(today.day());
    QQuickItem *tile = app.waitFor(todayName);
    ASSERT_TRUE(tile) << app.shownNames().toStdString();
    scrollIntoView(app, app.find("scheduleCalendar"));
    EXPECT_TRUE(tile->property("hasEntry").toBool()) << "today has no planned workout";
    app.screenshot("programs-03-running-copy-calendar");
    ASSERT_TRUE(app.click(tile));
    // The day's sheet shows the planned routine's page.
    ASSERT_TRUE(app.waitFor("selectedRoutinePreview")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("routineTitle")) << app.shownNames().toStdString();
    app.screenshot("programs-04-day-sheet");
    ASSERT_TRUE(app.clickNamed("closePreview"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("selectedRoutinePreview") == nullptr; })) << app.shownNames().toStdString();
}

/// From a tab or the program's page: the home tab's card of the started copy leads to its schedule page.
void openTheStartedCopyFromHome(RoadDriver &app)
{
    if (app.find("programBack")) {
        ASSERT_TRUE(app.clickNamed("programBack"));
        ASSERT_TRUE(app.waitUntil([&app] { return app.find("programPage") == nullptr; })) << app.shownNames().toStdString();
    }
    ASSERT_TRUE(app.clickNamed("largeTab0")) << app.shownNames().toStdString();
    QQuickItem *programs = app.waitFor("programCards", {}, 30000);
    ASSERT_TRUE(programs) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.findAll("scheduleTileTitle", programs).isEmpty(); })) << app.shownNames().toStdString();
    // A started copy of a program opens the program's page; its start offers to continue the copy.
    ASSERT_TRUE(app.click(app.findAll("scheduleTileTitle", programs).first()));
    ASSERT_TRUE(app.clickNamed("startProgram")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("dialogTitle", "Program already started")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Continue")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editSchedulePage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return !shownScheduleId(app).isEmpty(); }));
}

} // namespace

// The first half of the killed walk, run as a program of its own by the walk below (skipped otherwise).
TEST(RoadProgramsKilled, EditsAStartedProgramAndWaitsToBeKilled)
{
    const QString marker = qEnvironmentVariable(kSavedScheduleMarker);
    if (marker.isEmpty())
        GTEST_SKIP() << "run by Road.ANewUserStartsEditsAndSavesAShippedProgram";
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(signUpAndJoin(app, "programs@example.com", failure)) << failure;
    ASSERT_NO_FATAL_FAILURE(startAShippedProgram(app));
    ASSERT_NO_FATAL_FAILURE(readTodayInTheCalendar(app));

    // Edit: two later days swapped, one copied with Shift, a week added and the phase renamed.
    const QString copyId = shownScheduleId(app);
    ASSERT_FALSE(copyId.isEmpty());
    const Json before = storedPhases(copyId);
    ASSERT_TRUE(before.is_array() && !before.empty()) << storedSchedule(copyId).dump();
    const Json &days = before[0]["schedule"];
    ASSERT_GE(days.size(), 14u) << before.dump();

    // "Edit Schedule" among the options turns the template's editing on.
    settleRoad(app);
    ASSERT_TRUE(app.clickNamed("editScheduleOption")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("phaseGridCells", {}, 5000)) << app.shownNames().toStdString();
    settleRoad(app);
    const QList<QQuickItem *> cells = firstPhaseCells(app);
    // The week row starts on Monday: the cells before the start day hold no day.
    const auto first = std::find_if(cells.begin(), cells.end(), [](QQuickItem *cell) { return cell->property("hasEntry").toBool(); });
    ASSERT_NE(first, cells.end());
    const int offset = static_cast<int>(first - cells.begin());
    ASSERT_GE(cells.size(), offset + static_cast<int>(days.size()));
    const auto routineOf = [](const Json &day) { return day.value("routineId", std::string()); };
    // Two later days that differ, swapped; then a workout copied with Shift onto a later rest day.
    int swapA = -1, swapB = -1, copyFrom = -1, copyTo = -1;
    for (int i = 1; i < static_cast<int>(days.size()) && swapB < 0; ++i)
        for (int j = i + 1; j < static_cast<int>(days.size()) && swapB < 0; ++j)
            if (routineOf(days[i]) != routineOf(days[j]) && !routineOf(days[i]).empty()) {
                swapA = i;
                swapB = j;
            }
    ASSERT_GE(swapB, 0) << before.dump();
    Json expected = days;
    std::swap(expected[swapA], expected[swapB]);
    for (int i = 1; i < static_cast<int>(expected.size()) && copyTo < 0; ++i)
        if (i != swapA && i != swapB && routineOf(expected[i]).empty())
            for (int j = 1; j < static_cast<int>(expected.size()) && copyFrom < 0; ++j)
                if (j != i && !routineOf(expected[j]).empty() && routineOf(expected[j]) != routineOf(expected[swapA])) {
                    copyFrom = j;
                    copyTo = i;
                }
    ASSERT_GE(copyTo, 0) << before.dump();
    const QList<QQuickItem *> firstGrid = app.findAll("phaseGridCells", app.find("phaseBlock_0"));
    ASSERT_FALSE(firstGrid.isEmpty());
    scrollIntoView(app, firstGrid.first());
    app.screenshot("programs-05-reorder-mode");
    dragCell(app, cells[offset + swapA], cells[offset + swapB], false);
    settleRoad(app, 500);
    dragCell(app, cells[offset + copyFrom], cells[offset + copyTo], true);
    settleRoad(app, 500);
    app.screenshot("programs-06-days-swapped-and-copied");

    // A week more, and the phase renamed.
    QQuickItem *block = app.find("phaseBlock_0");
    ASSERT_TRUE(block);
    const QList<QQuickItem *> addWeek = app.findAll("addWeek", block);
    ASSERT_FALSE(addWeek.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(addWeek.first()));
    const QList<QQuickItem *> titleField = app.findAll("phaseTitleField", block);
    ASSERT_FALSE(titleField.isEmpty());
    ASSERT_TRUE(app.type(titleField.first(), kRenamedPhase));

    // Leaving asks whether to save; Save stores every change.
    ASSERT_TRUE(app.clickNamed("backAction"));
    ASSERT_TRUE(app.waitFor("dialogTitle")) << app.shownNames().toStdString();
    app.screenshot("programs-07-leave-dialog");
    ASSERT_TRUE(app.clickNamed("dialogButton_Save")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("editSchedulePage") == nullptr; })) << app.shownNames().toStdString();
    Json saved;
    EXPECT_TRUE(app.waitUntil([&] {
        saved = storedPhases(copyId);
        return saved.is_array() && !saved.empty() && saved[0].value("title", "") == kRenamedPhase;
    })) << saved.dump();
    ASSERT_TRUE(saved.is_array() && !saved.empty());
    const Json &savedDays = saved[0]["schedule"];
    EXPECT_EQ(savedDays.size(), days.size() + 7) << "a week more";
    for (const int i : {swapA, swapB, copyFrom})
        EXPECT_EQ(routineOf(savedDays[i]), routineOf(expected[i])) << "day " << i << " of " << saved.dump();
    EXPECT_EQ(routineOf(savedDays[copyTo]), routineOf(expected[copyFrom])) << "the copied day " << copyTo << " of " << saved.dump();
    EXPECT_EQ(routineOf(savedDays[0]), routineOf(days[0])) << "today stays";
    app.screenshot("programs-08-after-save");

    // Opened again from its card on the home tab, the schedule shows the renamed phase.
    ASSERT_NO_FATAL_FAILURE(openTheStartedCopyFromHome(app));
    EXPECT_EQ(shownScheduleId(app), copyId);
    EXPECT_TRUE(app.waitForText(kRenamedPhase)) << app.shownNames().toStdString();

    // Edits that are not saved: two more days swapped. Then the App is killed.
    settleRoad(app);
    ASSERT_TRUE(app.clickNamed("editScheduleOption")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("phaseGridCells", {}, 5000)) << app.shownNames().toStdString();
    settleRoad(app);
    const QList<QQuickItem *> again = firstPhaseCells(app);
    ASSERT_GE(again.size(), offset + copyTo + 1);
    scrollIntoView(app, app.findAll("phaseGridCells", app.find("phaseBlock_0")).first());
    dragCell(app, again[offset + swapA], again[offset + copyTo], false);
    settleRoad(app, 500);
    ASSERT_TRUE(writeMarkerWhole(marker, QByteArray::fromStdString(Json{{"id", copyId.toStdString()}, {"phases", saved}}.dump())));
    app.waitUntil([] { return false; }, 120000);
    FAIL() << "was not killed";
}

TEST(Road, ANewUserStartsEditsAndSavesAShippedProgram)
{
    FreshInstall install;
    ASSERT_TRUE(runUntilMarkedThenKill(install, kSavedScheduleMarker, "RoadProgramsKilled.EditsAStartedProgramAndWaitsToBeKilled"));
    const QString marker = install.filePath(QString::fromLatin1(kSavedScheduleMarker));
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json killedWith = Json::parse(file.readAll().toStdString(), nullptr, false);
    ASSERT_TRUE(killedWith.is_object() && killedWith.contains("phases")) << killedWith.dump();
    const QString copyId = QString::fromStdString(killedWith.value("id", ""));

    // Started again on the same folders, still signed in: the schedule is the saved one, whole, and its page
    // reads it.
    RoadDriver app;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(app.waitFor("homePage", {}, 60000)) << app.shownNames().toStdString();
    EXPECT_EQ(storedPhases(copyId), killedWith["phases"]);
    ASSERT_NO_FATAL_FAILURE(openTheStartedCopyFromHome(app));
    EXPECT_EQ(shownScheduleId(app), copyId);
    EXPECT_TRUE(app.waitForText(kRenamedPhase)) << app.shownNames().toStdString();
    app.screenshot("programs-09-after-restart");

    // An emptied name is refused, and Cancel keeps the old title. The name is edited in the editing mode.
    settleRoad(app);
    ASSERT_TRUE(app.clickNamed("editScheduleOption")) << app.shownNames().toStdString();
    QQuickItem *title = app.waitFor("editScheduleBodyTitle");
    ASSERT_TRUE(title);
    const QString titleBefore = title->property("text").toString();
    ASSERT_TRUE(app.clickNamed("editTitleButton")) << app.shownNames().toStdString();
    QQuickItem *name = app.waitFor("programNameField");
    ASSERT_TRUE(name) << app.shownNames().toStdString();
    ASSERT_TRUE(app.type(name, "x"));
    app.pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(app.clickNamed("doneEditProgram"));
    EXPECT_TRUE(app.waitFor("programNameError", "Please enter a name")) << app.shownNames().toStdString();
    app.screenshot("programs-09b-empty-program-name");
    ASSERT_TRUE(app.clickNamed("cancelEditProgram"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("programNameField") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_EQ(app.find("editScheduleBodyTitle")->property("text").toString(), titleBefore);
    EXPECT_EQ(storedSchedule(copyId).value("title", ""), titleBefore.toStdString());
}

namespace {

/// The texts of every visible item with this name, in reading order.
QStringList shownTexts(RoadDriver &app, const char *name)
{
    QStringList texts;
    for (QQuickItem *item : app.findAll(QString::fromLatin1(name)))
        texts << item->property("text").toString();
    return texts;
}

QString durationShown(RoadDriver &app)
{
    QQuickItem *button = app.find("quickDurationButton");
    return button ? button->property("label").toString() : QString();
}

QString calendarDayName(const QDate &date)
{
    return QStringLiteral("calendarDay_%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

/// Turns the wheel of the time dialog to the label that is one of `labels` with the arrow keys, as a user would.
void turnWheelTo(RoadDriver &app, const char *wheel, const QStringList &labels)
{
    QQuickItem *item = app.waitFor(QString::fromLatin1(wheel));
    ASSERT_TRUE(item) << app.shownNames().toStdString();
    const QStringList shown = item->property("model").toStringList();
    int index = -1;
    for (const QString &label : labels)
        if (index < 0)
            index = static_cast<int>(shown.indexOf(label));
    ASSERT_GE(index, 0) << shown.join(",").toStdString();
    // The wheel takes the arrow keys once it has the focus, a step each.
    item->forceActiveFocus();
    const int count = static_cast<int>(shown.size());
    for (int turns = 0; turns < count && item->property("currentIndex").toInt() != index; ++turns) {
        const int from = item->property("currentIndex").toInt();
        const bool down = item->property("wrap").toBool() ? (index - from + count) % count <= count / 2 : index > from;
        app.pressKey(down ? Qt::Key_Down : Qt::Key_Up);
        app.waitUntil([&] { return item->property("currentIndex").toInt() != from; }, 1000);
    }
    ASSERT_EQ(item->property("currentIndex").toInt(), index) << wheel;
}

/// The theme colour token a calendar tile is drawn in; empty for no tile.
QString calendarTileColour(QQuickItem *tile)
{
    const QVariant look = tile ? tile->property("look") : QVariant();
    const QMetaObject *meta = look.metaType().metaObject();
    const int colour = meta ? meta->indexOfProperty("color") : -1;
    return colour < 0 ? QString() : meta->property(colour).readOnGadget(look.constData()).toString();
}

/// From the home tab, once it shows: the personal program's card opens its page.
void openThePersonalProgramFromHome(RoadDriver &app)
{
    ASSERT_TRUE(app.waitFor("homePage", {}, 30000)) << app.shownNames().toStdString();
    QQuickItem *programs = app.waitFor("programCards", {}, 30000);
    ASSERT_TRUE(programs) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return !app.findAll("scheduleTileTitle", programs).isEmpty(); })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(app.findAll("scheduleTileTitle", programs).first()));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("dayRoutineName")) << app.shownNames().toStdString();
}

/// Chooses option `option` of the quick settings' duration sheet and applies it.
void chooseQuickDuration(RoadDriver &app, int option)
{
    ASSERT_TRUE(app.clickNamed("quickDurationButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor(QStringLiteral("quickDurationOption_%1").arg(option))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed(QStringLiteral("quickDurationOption_%1").arg(option))) << app.shownNames().toStdString();
    app.screenshot("programs-12-quick-duration-sheet");
    ASSERT_TRUE(app.clickNamed("quickDurationDone"));
}

} // namespace

TEST(Road, ANewUserFollowsThePersonalProgramTheQuestionnaireMade)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_TRUE(signUpAndJoin(app, "personal@example.com", failure)) << failure;

    // The questionnaire from the home tab's card to the program, reviewed and saved.
    ASSERT_TRUE(app.clickNamed("startQuestionnaireCard")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("questionnaireExplanationInfoPage")) << app.shownNames().toStdString();
    const QuestionnaireRoadProgress answered = answerQuestionnaire(app, athleteQuestionnairePlan());
    ASSERT_TRUE(answered.ok()) << answered.failure;
    // The last page's Continue is enabled once the page has taken the answers; it makes the program.
    ASSERT_TRUE(app.waitUntil([&app] {
        if (app.find("personalProgramPage"))
            return true;
        if (QQuickItem *page = app.find("programQuestionnairePage"); page && !app.find("dialogSpinner"))
            continueQuestionnaire(app, shownQuestionnairePage(app));
        return app.waitFor("personalProgramPage", {}, 3000) != nullptr;
    }, 60000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("saveProgramAction")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Confirm")) << app.shownNames().toStdString();
    ASSERT_NO_FATAL_FAILURE(openThePersonalProgramFromHome(app));

    // The program's page: header with its cycle line, the upcoming workouts and the phase timeline.
    QQuickItem *title = app.waitFor("programTitle");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    // The cycle line counts the rounds from the second on: a first round shows none.
    EXPECT_EQ(app.find("cycleLine"), nullptr);
    EXPECT_TRUE(app.waitFor("upcomingRoutinesList"));
    EXPECT_TRUE(app.waitFor("schedulePhasesPreview")) << app.shownNames().toStdString();
    // The volume card beside the content holds its whole map: the map's height follows the card's width.
    QQuickItem *volumeCard = app.waitFor("muscleGroupHeatmap");
    QQuickItem *volumeMap = volumeCard ? app.findAll("programMuscleMap", volumeCard).value(0) : nullptr;
    ASSERT_TRUE(volumeMap) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] {
        return volumeMap->height() > 300 && volumeCard->height() >= volumeMap->mapToItem(volumeCard, {0, volumeMap->height()}).y();
    })) << "card " << volumeCard->height() << ", map " << volumeMap->height();
    app.screenshot("programs-10-personal-program-1280");
    ASSERT_TRUE(app.resize(900, 800));
    settleRoad(app);
    app.screenshot("programs-11-personal-program-900");
    ASSERT_TRUE(app.resize(1280, 800));
    settleRoad(app);
    // The muscle map of the planned sets: a tinted muscle group opens the sheet of the exercises that train it.
    EXPECT_TRUE(tapTrainedMuscle(app, "backFigure", "programs-11b-heat-map-sheet", failure)) << failure;

    // The generator fails during a quick setting: its error shows, and the program, its answers and the bar
    // stay as they were. Switched back, the same setting makes the program anew with shorter workouts.
    const QString durationBefore = durationShown(app);
    const QStringList routinesBefore = shownTexts(app, "dayDuration");
    auto &backend = movara::host::BackendHost::instance();
    backend.setProgramGeneratorFails(true);
    ASSERT_NO_FATAL_FAILURE(chooseQuickDuration(app, 1));
    ASSERT_TRUE(app.waitFor("dialogTitle", "An Error occurred", 30000)) << app.shownNames().toStdString();
    app.screenshot("programs-13-generator-error");
    app.clickNamed("dialogButton_Okay", {}, 5000);
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogTitle") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_EQ(durationShown(app), durationBefore);
    EXPECT_EQ(shownTexts(app, "dayDuration"), routinesBefore);
    backend.setProgramGeneratorFails(false);
    ASSERT_NO_FATAL_FAILURE(chooseQuickDuration(app, 1));
    ASSERT_TRUE(app.waitUntil([&] { return durationShown(app) != durationBefore && !app.find("dialogSpinner"); }, 60000))
        << durationShown(app).toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return shownTexts(app, "dayDuration") != routinesBefore; }))
        << shownTexts(app, "dayDuration").join(", ").toStdString();
    app.screenshot("programs-14-regenerated");

    // The reminder at 7:05.
    ASSERT_TRUE(app.clickNamed("quickReminderButton"));
    QQuickItem *hours = app.waitFor("hourWheel");
    ASSERT_TRUE(hours) << app.shownNames().toStdString();
    ASSERT_NO_FATAL_FAILURE(turnWheelTo(app, "hourWheel", {"7", "07"}));
    ASSERT_NO_FATAL_FAILURE(turnWheelTo(app, "minuteWheel", {"05"}));
    if (app.find("periodWheel"))
        ASSERT_NO_FATAL_FAILURE(turnWheelTo(app, "periodWheel", {QLocale().amText()}));
    app.screenshot("programs-15-reminder-time");
    ASSERT_TRUE(app.clickNamed("dialogButton_Save")) << app.shownNames().toStdString();
    // The reminder asks for the right to notify before it is switched on.
    ASSERT_TRUE(app.clickNamed("dialogButton_Allow")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&app] {
        QQuickItem *button = app.find("quickReminderButton");
        const QString label = button ? button->property("label").toString() : QString();
        return label.contains("7:05") || label.contains("07:05");
    })) << app.find("quickReminderButton")->property("label").toString().toStdString();
    app.screenshot("programs-16-reminder-on");

    // Training at home without any equipment: the program is made anew, and its tips say what it cannot train.
    EXPECT_EQ(app.find("programImprovementHints"), nullptr) << "the park's equipment serves every ability";
    ASSERT_TRUE(app.clickNamed("quickEquipmentButton")) << app.shownNames().toStdString();
    QQuickItem *zeroEquipment = app.waitForText("Zero Equipment");
    ASSERT_TRUE(zeroEquipment) << app.shownNames().toStdString();
    scrollIntoView(app, zeroEquipment);
    ASSERT_TRUE(app.click(zeroEquipment));
    app.screenshot("programs-16b-quick-equipment-sheet");
    ASSERT_TRUE(app.clickNamed("quickEquipmentDone")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("programImprovementHints") && !app.find("dialogSpinner"); }, 60000))
        << app.shownNames().toStdString();
    scrollIntoView(app, app.find("programImprovementHints"));
    ASSERT_TRUE(app.clickNamed("programImprovementHints"));
    ASSERT_TRUE(app.waitFor("programImprovementHintCards")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("No pulling exercises")) << app.shownNames().toStdString();
    app.screenshot("programs-16c-hints-sheet");
    // A press above the sheet closes it.
    QQuickItem *windowRoot = app.appRoot();
    app.clickAt(windowRoot, QPointF(windowRoot->width() / 2, windowRoot->height() * 0.2));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("programImprovementHintCards") == nullptr; }))
        << app.shownNames().toStdString();

    // Skip forward: the button asks first, then a tap on a later workout day makes it today's.
    scrollIntoView(app, app.find("programCalendarWidget"));
    // A workout day two to four days ahead, whatever the weekday today: the reorder below needs the program's
    // second day before the new current day and its sixth after it.
    const QDate skipFrom = QDate::currentDate();
    QDate skipTo = skipFrom.addDays(2);
    while (skipTo < skipFrom.addDays(5) && calendarTileColour(app.find(calendarDayName(skipTo))) != "primaryAccent")
        skipTo = skipTo.addDays(1);
    ASSERT_LT(skipTo, skipFrom.addDays(5)) << "no workout day two to four days ahead";
    ASSERT_TRUE(app.clickNamed("skipToDayButton"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Select day")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("calendarSkipCard")) << app.shownNames().toStdString();
    settleRoad(app);
    app.screenshot("programs-17-skip-mode");
    ASSERT_TRUE(app.clickNamed(calendarDayName(skipTo))) << app.shownNames().toStdString();
    QQuickItem *start = app.waitFor("dayStartButton");
    ASSERT_TRUE(start) << app.shownNames().toStdString();
    app.screenshot("programs-17b-skipped-forward");

    // In the reorder a day cannot be dropped onto one before the current day.
    ASSERT_TRUE(app.clickNamed("reorderButton"));
    ASSERT_TRUE(app.waitFor("reorderSchedule")) << app.shownNames().toStdString();
    settleRoad(app);
    const QList<QQuickItem *> grid = app.findAll("phaseGridCells", app.find("phaseBlock_0"));
    ASSERT_FALSE(grid.isEmpty()) << app.shownNames().toStdString();
    scrollIntoView(app, grid.first());
    const QList<QQuickItem *> reorderCells = firstPhaseCells(app);
    const auto firstDay = std::find_if(reorderCells.begin(), reorderCells.end(),
                                       [](QQuickItem *cell) { return cell->property("hasEntry").toBool(); });
    ASSERT_NE(firstDay, reorderCells.end());
    const int firstCell = static_cast<int>(firstDay - reorderCells.begin());
    // Two to four days were skipped: the program's second day lies before the current one, its sixth after it.
    ASSERT_GT(reorderCells.size(), firstCell + 5);
    app.screenshot("programs-18-reorder-personal");
    dragCell(app, reorderCells[firstCell + 5], reorderCells[firstCell + 1], false);
    EXPECT_TRUE(app.waitForText("You cannot move to before current day")) << app.shownNames().toStdString();
    app.screenshot("programs-19-refused-past-day");
    ASSERT_TRUE(app.clickNamed("templateDone")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("programCalendarWidget")) << app.shownNames().toStdString();

    // The next workout day after today's marked completed in its sheet: it keeps its place, done.
    settleRoad(app);
    scrollIntoView(app, app.find("programCalendarWidget"));
    const QDate today = QDate::currentDate();
    QDate later = today.addDays(1);
    // A planned workout's tile is drawn in the accent colour; a rest day is an entry too.
    while (later < today.addDays(8) && calendarTileColour(app.find(calendarDayName(later))) != "primaryAccent")
        later = later.addDays(1);
    ASSERT_LT(later, today.addDays(8)) << "no workout day in the week after today";
    ASSERT_TRUE(app.clickNamed(calendarDayName(later))) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("selectedRoutinePreview")) << later.toString().toStdString() << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("scheduleMenuButton")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("menu_mark_completed", "Mark Completed")) << app.shownNames().toStdString();
    app.screenshot("programs-19b-day-sheet-menu");
    ASSERT_TRUE(app.clickNamed("menu_mark_completed"));
    ASSERT_TRUE(app.clickNamed("closePreview")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("selectedRoutinePreview") == nullptr; })) << app.shownNames().toStdString();
    // The upcoming list shows the day done at its place, after today's workout; its date no longer shows an open
    // workout.
    EXPECT_TRUE(app.waitUntil([&app] {
        const QList<QQuickItem *> cards = app.findAll("dayCard", app.find("upcomingRoutinesList"));
        return cards.size() >= 2 && !app.findAll("dayDoneMark", cards[1]).isEmpty() && app.findAll("dayDoneMark", cards[0]).isEmpty();
    })) << app.shownNames().toStdString();
    EXPECT_NE(calendarTileColour(app.find(calendarDayName(later))), "primaryAccent");
    app.screenshot("programs-19c-day-marked-completed");

    // The program saved; today's workout started from the page's upcoming list and finished after one set.
    settleRoad(app);
    ASSERT_TRUE(app.clickNamed("saveProgramAction")) << app.shownNames().toStdString();
    if (app.waitFor("dialogButton_Confirm", {}, 3000))
        ASSERT_TRUE(app.clickNamed("dialogButton_Confirm"));
    ASSERT_TRUE(app.waitUntil([&app] { return app.find("dialogTitle") == nullptr && !app.find("dialogSpinner"); }, 30000))
        << app.shownNames().toStdString();
    // Saving leads home; the program's card opens its page again, whose upcoming workouts start with today's
    // and show the day marked in its sheet as done.
    ASSERT_NO_FATAL_FAILURE(openThePersonalProgramFromHome(app));
    QList<QQuickItem *> upcoming = app.findAll("dayCard", app.find("upcomingRoutinesList"));
    ASSERT_GE(upcoming.size(), 2) << app.shownNames().toStdString();
    EXPECT_FALSE(app.findAll("dayDoneMark", upcoming[1]).isEmpty()) << "the day marked completed was saved";
    const QList<QQuickItem *> startToday = app.findAll("dayStartButton", upcoming[0]);
    ASSERT_FALSE(startToday.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(startToday.first()));
    ASSERT_TRUE(app.waitFor("workoutPage", {}, 30000)) << app.shownNames().toStdString();
    // The workout opens on its warm-up: the first exercise is chosen in the overview.
    QQuickItem *firstExercise = app.waitFor("overviewRow_1");
    ASSERT_TRUE(firstExercise) << app.shownNames().toStdString();
    const QList<QQuickItem *> exerciseName = app.findAll("exerciseName", firstExercise);
    ASSERT_FALSE(exerciseName.isEmpty());
    ASSERT_TRUE(showExercise(app, exerciseName.first()->property("text").toString()));
    QString exercisePage;
    ASSERT_TRUE(app.waitUntil([&] {
        for (const QString &name : app.shownNames().split(' ')) {
            QQuickItem *page = name.startsWith("BaseExercisePlayerPage-") ? app.find(name) : nullptr;
            const double middle = page ? page->mapToScene(QPointF(page->width() / 2, 0)).x() : -1;
            if (page && middle > 0 && middle < app.view().width()) {
                exercisePage = name;
                return true;
            }
        }
        return false;
    })) << app.shownNames().toStdString();
    // The questionnaire's athlete trains in a calisthenics park: the day may be all bodyweight exercises.
    const bool weighted = !app.findAll("weightField", app.find(exercisePage)).isEmpty();
    ASSERT_TRUE(logSet(app, exercisePage, 0, "10", weighted ? "20" : QString(), failure)) << failure;
    app.screenshot("programs-20-workout-set");
    ASSERT_TRUE(app.clickNamed("overviewFinish")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("dialogButton_Finish")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("workoutLogPage", {}, 30000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("doneButton")) << app.shownNames().toStdString();

    // Back on the program's page, today's workout is done.
    if (!app.waitFor("personalProgramPage", {}, 10000))
        ASSERT_NO_FATAL_FAILURE(openThePersonalProgramFromHome(app));
    EXPECT_TRUE(app.waitUntil([&app] {
        const QList<QQuickItem *> cards = app.findAll("dayCard", app.find("upcomingRoutinesList"));
        return !cards.isEmpty() && !app.findAll("dayDoneMark", cards.first()).isEmpty();
    })) << app.shownNames().toStdString();
    app.screenshot("programs-21-day-done");
}
