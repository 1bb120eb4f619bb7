// A schedule as a new user reaches it: a new program from the profile's "Create Schedule", once named, opens in
// the schedule editor's frame, and the personal program's link opens its page, which has nothing stored yet;
// a stored personal program leads to its nutrition program.

#include "program-day-steps.h"
#include "road-steps.h"

#include "backend/documents/document-store.h"
#include "host/services/backend/backend-host.h"

#include <QQuickItem>
#include <QSize>

#include <gtest/gtest.h>

using namespace movara::test_support;

namespace {

/// A new user's new program from the profile's "Create Schedule", opened in the schedule editor.
void openANewProgram(RoadDriver &app, const QString &email)
{
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    ASSERT_TRUE(app.resize(1280, 900));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("createScheduleButton")) << app.shownNames().toStdString();
    // It is named first, under the name the new program was given.
    QQuickItem *name = app.waitFor("programNameField");
    ASSERT_TRUE(name) << app.shownNames().toStdString();
    EXPECT_FALSE(name->property("text").toString().isEmpty());
    ASSERT_TRUE(app.clickNamed("doneEditProgram")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("editSchedulePage")) << app.shownNames().toStdString();
}

/// A new user whose personal program the embedded back end's generator made: three full-body days a week with
/// dumbbells, a pull-up bar and a bench.
void signUpWithAGeneratedProgram(RoadDriver &app, const QString &email)
{
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    const movara::backend::Json answers = {
        {"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench"}}}},
        {"startingWeekday", 0}};
    ASSERT_TRUE(storeGeneratedPersonalProgram(answers));
}

/// From the personal program's page, opened by its link: the first of the upcoming days, in the day's preview sheet.
void openTheFirstUpcomingDay(RoadDriver &app)
{
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    QList<QQuickItem *> days;
    ASSERT_TRUE(app.waitUntil([&] {
        days = app.findAll("dayCard", app.find("upcomingRoutinesList"));
        return !days.isEmpty();
    })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(days.first()));
    ASSERT_TRUE(app.waitFor("routinePage", {}, 20000)) << app.shownNames().toStdString();
}

/// The personal program as the App itself stores one: in the relational store and as the user's schedule document,
/// which the schedule cache follows.
bool storeListedPersonalProgram(const movara::backend::Json &questionnaire)
{
    if (!storePersonalProgram(questionnaire))
        return false;
    return runForSignedInUser([questionnaire](movara::host::BackendHost &backend, const std::string &uid) {
        const movara::backend::Json day = {{"routineId", "road-day"}};
        const movara::backend::Json program = {
            {"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"title", "Road Program"}, {"creatorUid", uid}, {"uid", uid},
            {"organizationId", "road-gym"}, {"currentPhaseIndex", 0}, {"currentDayInCurrentPhase", 0},
            {"phases", movara::backend::Json::array({{{"id", "road-phase"}, {"schedule", {day, day}}}})},
            {"questionnaire", questionnaire}};
        backend.documents().commitAsServer({
            {movara::backend::DocumentWrite::Kind::set, "ScheduleStatus/ACADEMY_SCHEDULE_BUILDER_ID", program, false},
            {movara::backend::DocumentWrite::Kind::set, "Users/" + uid + "/ScheduleStatus/ACADEMY_SCHEDULE_BUILDER_ID", program, false},
        });
    });
}

} // namespace

TEST(Road, ANewProgramOpensInTheScheduleEditor)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(openANewProgram(app, "schedule@example.com"));
    EXPECT_TRUE(app.waitFor("editScheduleTitle", "Edit Schedule"));
    EXPECT_TRUE(app.waitFor("doneEditing")) << "a new program starts when it is made";
    app.screenshot("schedule-01-editor");

    // Nothing was changed: going back asks nothing.
    ASSERT_TRUE(app.clickNamed("backAction"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("editSchedulePage") == nullptr; })) << app.shownNames().toStdString();

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programNotFound", "Program not found")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("programTitle", "Personal Workout Program"));
    const QQuickItem *start = app.find("startProgramButton");
    EXPECT_TRUE(!start || !start->isVisible()) << "nothing found is nothing to start";
    app.screenshot("schedule-02-personal-not-found");
}

// The phase schedule builder as a user opens it: the schedule editor's "Edit", then a phase's "Schedule
// Builder" on a wide window, with its sidebar of libraries shown and hidden at two widths.
TEST(Road, TheScheduleEditorOpensAPhasesScheduleBuilder)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(openANewProgram(app, "builder@example.com"));
    if (!app.find("scheduleBuilderEntry"))
        ASSERT_TRUE(app.clickNamed("calendarEditButton")) << app.shownNames().toStdString();
    QQuickItem *entry = app.waitFor("scheduleBuilderEntry");
    ASSERT_TRUE(entry) << app.shownNames().toStdString();
    scrollIntoView(app, entry);
    ASSERT_TRUE(app.click(entry));
    ASSERT_TRUE(app.waitFor("phaseScheduleBuilderPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("builderSidebar"));
    EXPECT_TRUE(app.waitFor("sidebarTabs"));
    for (const int width : {1280, 1920}) {
        ASSERT_TRUE(app.resize(width, 900));
        EXPECT_TRUE(app.waitUntil([&] {
            const QQuickItem *sidebar = app.find("builderSidebar");
            return sidebar && sidebar->width() > 300;
        })) << width;
        app.screenshot(QStringLiteral("phase-schedule-builder-%1-sidebar").arg(width));
        ASSERT_TRUE(app.clickNamed("sidebarToggle"));
        EXPECT_TRUE(app.waitUntil([&] {
            const QQuickItem *sidebar = app.find("builderSidebar");
            return !sidebar || sidebar->width() < 1;
        })) << width;
        app.screenshot(QStringLiteral("phase-schedule-builder-%1-no-sidebar").arg(width));
        ASSERT_TRUE(app.clickNamed("sidebarToggle"));
    }
}

// The personal program's nutrition card: its summary leads to the nutrition program page, whose back button
// returns to the program.
TEST(Road, ThePersonalProgramLeadsToItsNutritionProgramAndBack)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "nutrition@example.com", failure)) << failure;
    ASSERT_TRUE(app.resize(1280, 900));
    const movara::backend::Json answers = {{"meta", {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}}},
                                           {"nutrition", {{"goal", 0}, {"dietIntensity", 0}, {"hasGoalWeight", 1}, {"goalWeight", 75}}}};
    ASSERT_TRUE(storePersonalProgram(answers));

    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    QQuickItem *details = app.waitFor("moreDetailsButton");
    ASSERT_TRUE(details) << app.shownNames().toStdString();
    scrollIntoView(app, details);
    app.screenshot("nutrition-01-program-card");
    ASSERT_TRUE(app.clickNamed("moreDetailsButton"));
    ASSERT_TRUE(app.waitFor("nutritionProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("appBarTitle", "Nutrition Program"));
    ASSERT_TRUE(app.waitFor("calorieResults"));
    app.screenshot("nutrition-02-program-page");

    // The pencil opens the data editor over the page; back without a change returns to the page at once.
    ASSERT_TRUE(app.clickNamed("editButton"));
    QQuickItem *editor = app.waitFor("editNutritionData");
    ASSERT_TRUE(editor) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("ageInput"));
    app.screenshot("nutrition-03-editor");
    const auto editorBack = app.findAll("appBarBack", editor);
    ASSERT_EQ(editorBack.size(), 1);
    ASSERT_TRUE(app.click(editorBack.first()));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("editNutritionData") == nullptr; })) << app.shownNames().toStdString();

    ASSERT_TRUE(app.clickNamed("appBarBack"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("nutritionProgramPage") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("personalProgramPage"));
    EXPECT_TRUE(app.waitFor("moreDetailsButton")) << "back on the program with its card";
}

// The profile's nutrition card opens the same program; a save of its editor goes onto the stored program, and
// the card follows.
TEST(Road, TheProfilesNutritionProgramKeepsItsEditedAnswers)
{
    FreshInstall install;
    RoadDriver app;
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, "profile-nutrition@example.com", failure)) << failure;
    ASSERT_TRUE(app.resize(1280, 900));
    const movara::backend::Json answers = {{"meta", {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}}},
                                           {"nutrition", {{"include", 0}, {"goal", 0}, {"dietIntensity", 0}}}};
    ASSERT_TRUE(storeListedPersonalProgram(answers));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    QQuickItem *goal = app.waitFor("calorieGoal");
    ASSERT_TRUE(goal) << app.shownNames().toStdString();
    const QString before = goal->property("text").toString();
    app.screenshot("profile-nutrition-01-card");

    ASSERT_TRUE(app.clickNamed("openNutritionButton"));
    ASSERT_TRUE(app.waitFor("nutritionProgramPage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("editButton"));
    QQuickItem *editor = app.waitFor("editNutritionData");
    ASSERT_TRUE(editor) << app.shownNames().toStdString();
    QQuickItem *age = app.waitFor("ageInput");
    ASSERT_TRUE(age);
    const QList<QQuickItem *> field = app.findAll("numberField", age);
    ASSERT_EQ(field.size(), 1);
    ASSERT_TRUE(app.type(field.first(), "70"));
    const QList<QQuickItem *> done = app.findAll("doneButton", editor);
    ASSERT_EQ(done.size(), 1);
    ASSERT_TRUE(app.click(done.first()));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("editNutritionData") == nullptr; })) << app.shownNames().toStdString();
    app.screenshot("profile-nutrition-02-saved");
    ASSERT_TRUE(app.clickNamed("appBarBack"));
    ASSERT_TRUE(app.waitFor("profilePage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] {
        const QQuickItem *shown = app.find("calorieGoal");
        return shown && shown->property("text").toString() != before;
    })) << "the card still shows " << before.toStdString();
    app.screenshot("profile-nutrition-03-card-after");
}

// A personal program made by the embedded back end's generator: its page shows the quick settings with the
// reminder, the overview, the calendar block, the journeys, the support entry and the questions, in one
// column on small windows and two from 992 pixels on.
TEST(Road, AGeneratedPersonalProgramShowsItsContentAtEveryWidth)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithAGeneratedProgram(app, "generated@example.com"));

    ASSERT_TRUE(app.resize(1600, 900));
    ASSERT_TRUE(openLocation(app, "/schedule/ACADEMY_SCHEDULE_BUILDER_ID"));
    ASSERT_TRUE(app.waitFor("personalProgramPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("quickDurationButton")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("quickReminderButton"));
    EXPECT_TRUE(app.waitFor("programCalendarWidget"));
    EXPECT_TRUE(app.waitFor("supportEntry"));
    EXPECT_TRUE(app.waitFor("personalProgramFaq"));
    // Where a section's top stands on the page, so the order can be read at each width.
    const auto top = [&](const char *name) {
        QQuickItem *item = app.find(name);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    const auto bottom = [&](const char *name) {
        QQuickItem *item = app.find(name);
        return item ? item->mapToScene(QPointF(0, item->height())).y() : -1.0;
    };
    for (const int width : {1600, 992, 991, 800}) {
        ASSERT_TRUE(app.resize(width, 900));
        if (width >= 992) {
            // Beside the content the settings and what follows them stand without a gap between them.
            EXPECT_TRUE(app.waitUntil([&] { return top("programSideBelow") - bottom("programSide") < 40; }))
                << width << ": " << bottom("programSide") << " to " << top("programSideBelow");
        } else {
            // In one column: settings and messages, then the program itself, then support and questions.
            EXPECT_TRUE(app.waitUntil([&] {
                return top("programSide") < top("programContent") && top("programContent") < top("programSideBelow");
            })) << width << ": " << top("programSide") << ", " << top("programContent") << ", " << top("programSideBelow");
        }
        app.screenshot(QStringLiteral("personal-program-%1").arg(width));
    }
    if (QQuickItem *faq = app.find("personalProgramFaq")) {
        scrollIntoView(app, faq);
        app.screenshot("personal-program-800-faq");
    }
}

// A day of the generated personal program, opened from the program's upcoming workouts: the day's sheet shows
// its warm-up block, which opens to the exercises it consists of, at a wide and a narrow window.
TEST(Road, AProgramDayOpensItsWarmUpBlock)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithAGeneratedProgram(app, "programday@example.com"));
    ASSERT_TRUE(app.resize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTheFirstUpcomingDay(app));
    // The sheet lays its blocks out again while the day's exercises arrive: the block is found anew until it
    // holds still under the pointer.
    ASSERT_TRUE(app.clickNamed("warmupPreview", {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *caption = app.waitFor("warmupCaption");
    ASSERT_TRUE(caption) << app.shownNames().toStdString();
    QQuickItem *members = app.waitFor("warmupMembers");
    ASSERT_TRUE(members);
    EXPECT_GT(members->property("count").toInt(), 0);
    EXPECT_TRUE(caption->property("text").toString().contains(QString::number(members->property("count").toInt())))
        << caption->property("text").toString().toStdString();
    for (const int width : {1280, 800}) {
        ASSERT_TRUE(app.resize(width, 800));
        // The sheet lays itself out again for the new width.
        app.waitUntil([] { return false; }, 1000);
        scrollIntoView(app, members);
        app.screenshot(QStringLiteral("program-day-warm-up-%1").arg(width));
    }
}

namespace {

/// Pictures the window at 1280 and at 800 pixels wide, with the item named `inView` (looked up anew after the
/// page laid itself out for the width) scrolled into view; back at 1280 afterwards.
/// A new user every day of whose personal program is the push day of `storeProgramDayWithAbilityAndEvolutions`,
/// in the wide window.
void signUpWithTheAbilityDay(RoadDriver &app, const QString &email)
{
    std::string failure;
    ASSERT_TRUE(signUpAndJoin(app, email, failure)) << failure;
    const movara::backend::Json answers = {
        {"schedule", {{"selectedDays", {true, true, true, true, true, true, true}}, {"duration", 2}, {"specifyDuration", 0}}},
        {"priorities", {{"goals", {"Build Muscle"}}}},
        {"equipment", {{"equipment", {"Dumbbells", "Pull Up Bar", "Flat Bench", "Incline Bench"}}}},
        {"startingWeekday", 0}};
    ASSERT_TRUE(storeProgramDayWithAbilityAndEvolutions(answers));
    ASSERT_TRUE(app.resize(1280, 800));
}

/// On the press's program swap page: the push-ups, the ability's other option, in place of the press; Apply
/// regenerates the program, and the day under the page shows the push-ups first.
void chooseThePushUpsForThePress(RoadDriver &app)
{
    ASSERT_TRUE(app.clickNamed("programOption_1"));
    ASSERT_TRUE(app.clickNamed("dialogButton_Replace")) << app.shownNames().toStdString();
    // Until the question has gone its overlay takes the clicks.
    ASSERT_TRUE(app.waitUntil([&] { return app.find("dialogButton_Replace") == nullptr; })) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("applyButton"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("swapProgramExercisePage") == nullptr; })) << app.shownNames().toStdString();
    // The day's first pushing exercise is the chosen option; a long day's second one takes the other.
    EXPECT_TRUE(app.waitUntil([&] {
        const auto cards = app.findAll("exercisePreview");
        const auto name = cards.isEmpty() ? cards : app.findAll("exerciseName", cards.first());
        return !name.isEmpty() && name.first()->property("text").toString() == "Push-Up";
    }, 30000)) << "the day under the choice shows the swap: " << app.shownNames().toStdString();
}

void shootAtBothWidths(RoadDriver &app, const QString &shot, const QString &inView = {})
{
    for (const int width : {1280, 800}) {
        ASSERT_TRUE(app.resize(width, 800));
        EXPECT_TRUE(app.waitUntil([&] { return app.view().width() == width; })) << width;
        if (!inView.isEmpty()) {
            // The page is made anew for the width and grows as its rows arrive: the item is found anew until
            // it holds still, and only then scrolled to the top.
            QQuickItem *item = nullptr;
            EXPECT_TRUE(app.waitUntil([&] {
                item = app.find(inView);
                return item && app.waitStill(item);
            })) << inView.toStdString() << " at " << width << ": " << app.shownNames().toStdString();
            // The list makes the rows that come into view and the page measures itself again, which may move the
            // item back: it is scrolled to again, a few times at most.
            for (int round = 0; item && round < 3; ++round) {
                scrollIntoView(app, item);
                app.waitStill(item);
            }
        }
        app.screenshot(QStringLiteral("%1-%2").arg(shot).arg(width));
    }
    ASSERT_TRUE(app.resize(1280, 800));
    EXPECT_TRUE(app.waitUntil([&] { return app.view().width() == 1280; }));
}

/// Clicks the first link of the text item named `name` where a user sees it.
bool clickTheLink(RoadDriver &app, const QString &name)
{
    // The sheet lays itself out again after a resize: the text is found anew until it holds still.
    QQuickItem *text = nullptr;
    if (!app.waitUntil([&] {
            text = app.find(name);
            return text && app.waitStill(text);
        }))
        return false;
    for (qreal y = 2; y < text->height(); y += 4)
        for (qreal x = 2; x < text->width(); x += 6) {
            QString link;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!link.isEmpty()) {
                app.clickAt(text, QPointF(x, y));
                return true;
            }
        }
    return false;
}

/// Opens the routine page's press (the first plain exercise) unless it is open; its ability preview shows.
void openThePress(RoadDriver &app)
{
    if (!app.find("abilityPreview")) {
        QList<QQuickItem *> plain;
        ASSERT_TRUE(app.waitUntil([&] {
            const auto cards = app.findAll("exercisePreview");
            plain = cards.isEmpty() ? cards : app.findAll("exerciseCardHeader", cards.first());
            return !plain.isEmpty() && app.waitStill(plain.first());
        })) << app.shownNames().toStdString();
        ASSERT_TRUE(app.click(plain.first()));
    }
    ASSERT_TRUE(app.waitFor("abilityPreview")) << app.shownNames().toStdString();
}

/// Opens an evolution's preview page with the button named `button`, checks its title and readiness, pictures
/// it at both widths and closes it again.
void lookAtEvolutionPreview(RoadDriver &app, const QString &button, const QString &execute, const QString &shot)
{
    QQuickItem *open = app.waitFor(button);
    ASSERT_TRUE(open) << button.toStdString() << ": " << app.shownNames().toStdString();
    scrollIntoView(app, open);
    ASSERT_TRUE(app.click(open));
    ASSERT_TRUE(app.waitFor("exerciseEvolutionPreviewPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("pageTitle", "Routine Change"));
    QQuickItem *action = app.waitFor("executeEvolution");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->property("text").toString(), execute) << shot.toStdString();
    shootAtBothWidths(app, shot);
    ASSERT_TRUE(app.clickNamed("closePreview"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("exerciseEvolutionPreviewPage") == nullptr; }))
        << app.shownNames().toStdString();
}

} // namespace

// A day of a personal program whose press an ability of the program's volume configuration governs and whose
// exercises evolve: the program page lists the due evolution, the day opens in full from its preview sheet,
// and there the ability, both evolution schemes, the warm-up block and the day's adjustments are looked at;
// swapping the ability's exercise regenerates the program and the day shows the new exercise.
TEST(Road, AProgramDayShowsItsAbilityEvolutionsWarmUpAndAdjustments)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithTheAbilityDay(app, "abilityday@example.com"));
    // The day's preview sheet opens the day in full: the start button and the day's adjustments.
    ASSERT_NO_FATAL_FAILURE(openTheFirstUpcomingDay(app));
    ASSERT_TRUE(app.clickNamed("scheduleMenuButton", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.clickNamed("menu_fullscreen")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startWorkout", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("durationChip")) << "a selected, adjustable day offers its adjustments: " << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitUntil([&] { return app.find("scheduleMenuButton") == nullptr; })) << "the sheet gives way to the full page";
    shootAtBothWidths(app, "program-day-adjustment-options", "durationChip");
    ASSERT_TRUE(app.clickNamed("durationChip"));
    // The sheets are popups: what they hold is found by name.
    ASSERT_TRUE(app.waitFor("durationChoice_3")) << app.shownNames().toStdString();
    shootAtBothWidths(app, "program-day-duration-sheet");
    // The sheet's link leads to the program's own page, which lists the evolution that is due; its preview offers
    // to progress at once.
    ASSERT_TRUE(clickTheLink(app, "durationInfo")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitUntil([&] { return app.find("durationChoice_3") == nullptr; })) << app.shownNames().toStdString();
    const QString ready = QStringLiteral("fulfilledEvolution_") + QString::fromLatin1(kReadyEvolutionId);
    ASSERT_TRUE(app.waitFor(ready, {}, 20000)) << app.shownNames().toStdString();
    EXPECT_EQ(app.findAll("evolutionActionName", app.find(ready)).size(), 2) << "adding the barbell row, removing the inverted row";
    shootAtBothWidths(app, "program-day-fulfilled-evolutions", ready);
    ASSERT_NO_FATAL_FAILURE(lookAtEvolutionPreview(app, "showDetails", "Progress now", "program-day-fulfilled-evolution-preview"));
    ASSERT_TRUE(app.clickNamed("backAction")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("startWorkout")) << app.shownNames().toStdString();

    // The press: its ability, and the evolutions of both schemes that are not yet due.
    ASSERT_NO_FATAL_FAILURE(openThePress(app));
    EXPECT_TRUE(app.waitFor("abilityName", "Horizontal Push"));
    EXPECT_TRUE(app.waitFor("upcomingEvolution"));
    EXPECT_TRUE(app.waitFor("upcomingExerciseEvolutionNew"));
    shootAtBothWidths(app, "program-day-ability-preview", "abilityPreview");
    ASSERT_NO_FATAL_FAILURE(lookAtEvolutionPreview(app, "showPreview_0", "Override & Progress now", "program-day-evolution-preview"));
    ASSERT_NO_FATAL_FAILURE(openThePress(app));
    ASSERT_NO_FATAL_FAILURE(lookAtEvolutionPreview(app, "previewEvolution_1", "Override & Progress now", "program-day-evolution-preview-new"));

    // The warm-up block shows its members and swaps for its alternative block.
    ASSERT_TRUE(app.clickNamed("warmupPreview", {}, 20000)) << app.shownNames().toStdString();
    QQuickItem *members = app.waitFor("warmupMembers");
    ASSERT_TRUE(members) << app.shownNames().toStdString();
    EXPECT_EQ(members->property("count").toInt(), 2);
    shootAtBothWidths(app, "program-day-warm-up-block", "warmupMembers");
    ASSERT_TRUE(app.clickNamed("warmupSwap")) << app.shownNames().toStdString();
    QQuickItem *candidate = app.waitFor("candidate_0");
    ASSERT_TRUE(candidate) << app.shownNames().toStdString();
    shootAtBothWidths(app, "program-day-warm-up-swap");
    candidate = app.waitFor("candidate_0");
    ASSERT_TRUE(candidate);
    const auto select = app.findAll("selectButton", candidate);
    ASSERT_FALSE(select.isEmpty()) << app.shownNames().toStdString();
    ASSERT_TRUE(app.click(select.first()));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("candidate_0") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText("Mobility Warm-up")) << app.shownNames().toStdString();

    // Swapping the press for push-ups, the ability's other option, regenerates the program, and the day shows
    // the push-ups.
    ASSERT_NO_FATAL_FAILURE(openThePress(app));
    ASSERT_TRUE(app.clickNamed("abilitySwap")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("swapProgramExercisePage")) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("programOption_1"));
    shootAtBothWidths(app, "program-day-ability-options", "programOption_1");
    ASSERT_NO_FATAL_FAILURE(chooseThePushUpsForThePress(app));
    shootAtBothWidths(app, "program-day-after-ability-swap", "startWorkout");
}

namespace {

/// Pictures the window at the wide and the narrow size, back at the wide one afterwards.
void shootAtBothSizes(RoadDriver &app, const QString &shot)
{
    for (const QSize size : {QSize(1280, 800), QSize(560, 900)}) {
        ASSERT_TRUE(app.resize(size.width(), size.height()));
        app.screenshot(QStringLiteral("%1-%2").arg(shot).arg(size.width()));
    }
    ASSERT_TRUE(app.resize(1280, 800));
}

} // namespace

// The swaps opened by their location, as a link or a restored stack opens them: without a routine and an
// exercise each says where its swap starts and leads to the routines; with the day's routine and exercise the
// day opens with that exercise's swap over it, and applying it changes the day. In English, then in German.
TEST(Road, ASwapOpenedByItsLocationOpensOverItsRoutineOrSaysWhereItStarts)
{
    FreshInstall install;
    RoadDriver app;
    ASSERT_NO_FATAL_FAILURE(signUpWithTheAbilityDay(app, "swaplink@example.com"));

    ASSERT_TRUE(openLocation(app, "/workout/swap/program"));
    ASSERT_TRUE(app.waitFor("swapRouteHintPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("swapRouteHintMessage"));
    ASSERT_NO_FATAL_FAILURE(shootAtBothSizes(app, "swap-link-hint-en"));
    ASSERT_TRUE(app.clickNamed("swapRouteHintOpenRoutines"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("swapRouteHintPage") == nullptr; })) << app.shownNames().toStdString();

    // The press of the day, which the program's push ability governs: its choice opens over the day.
    const QString link = QStringLiteral("/workout/swap/program?routineId=%1&exerciseId=road-push").arg(kProgramDayRoutineId);
    ASSERT_TRUE(openLocation(app, link));
    ASSERT_TRUE(app.waitFor("swapProgramExercisePage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_TRUE(app.waitFor("programOption_1"));
    ASSERT_NO_FATAL_FAILURE(shootAtBothSizes(app, "swap-link-program-en"));
    ASSERT_NO_FATAL_FAILURE(chooseThePushUpsForThePress(app));
    ASSERT_NO_FATAL_FAILURE(shootAtBothSizes(app, "swap-link-program-applied-en"));

    ASSERT_TRUE(openLocation(app, "/home"));
    ASSERT_TRUE(app.clickNamed("largeTab3"));
    ASSERT_TRUE(app.clickNamed("profileMenuButton"));
    ASSERT_TRUE(app.clickNamed("profileMenuItem_settings"));
    ASSERT_TRUE(chooseInRow(app, "languageRow", QStringLiteral("German"), QStringLiteral("Deutsch")));

    ASSERT_TRUE(openLocation(app, "/workout/swap/exercise"));
    ASSERT_TRUE(app.waitFor("swapRouteHintPage")) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitForText(QStringLiteral("Routinen öffnen")));
    ASSERT_NO_FATAL_FAILURE(shootAtBothSizes(app, "swap-link-hint-de"));
    ASSERT_TRUE(app.clickNamed("swapRouteHintBack"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("swapRouteHintPage") == nullptr; })) << app.shownNames().toStdString();

    // The row, which no ability governs: the library's replace opens over the day, and leaving it keeps the day.
    ASSERT_TRUE(openLocation(app, QStringLiteral("/workout/swap/exercise?routineId=%1&exerciseId=road-row").arg(kProgramDayRoutineId)));
    ASSERT_TRUE(app.waitFor("swapExerciseRoutinePage", {}, 20000)) << app.shownNames().toStdString();
    ASSERT_NO_FATAL_FAILURE(shootAtBothSizes(app, "swap-link-replace-de"));
    ASSERT_TRUE(app.clickNamed("swapPageBack"));
    ASSERT_TRUE(app.waitUntil([&] { return app.find("swapExerciseRoutinePage") == nullptr; })) << app.shownNames().toStdString();
    EXPECT_TRUE(app.waitFor("routinePage")) << "back on the day: " << app.shownNames().toStdString();
}
