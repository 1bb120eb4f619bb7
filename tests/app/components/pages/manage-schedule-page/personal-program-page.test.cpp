#include "components/pages/manage-schedule-page/personal-program-page.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/content-cards/schedule-records.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/schedule/local-calendar.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

const Json kPersonalProgramAnswers = {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}};

Json personalProgramDone(const std::string &routineId)
{
    return day(routineId, {{"workoutId", "w-" + routineId}});
}

/// The personal program page's model over a page of the program; `events` collects what it shows.
struct PersonalProgramPage {
    ProgramPageFakes fakes;
    std::vector<std::string> events;
    /// The nutrition pages opened, with the save each was given.
    struct NutritionOpened {
        Json questionnaire;
        bool opensEditor = false;
        std::function<void(const Json &)> onSave;
    };
    std::vector<NutritionOpened> nutrition;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<PersonalProgramPageViewModel> model;

    explicit PersonalProgramPage(Json extra = Json::object(), ProgramPageState::Options options = {},
                                 std::string language = "en")
    {
        fakes.language = language;
        Json schedule = {{"id", "p1"},
                         {"uid", "alice"},
                         {"questionnaire", kPersonalProgramAnswers},
                         {"programVersion", 5},
                         {"phases", {phase("a", {day("r1"), day("r2")})}}};
        if (extra.is_object())
            schedule.update(extra);
        state = fakes.page(schedule, std::move(options));
        PersonalProgramPageViewModel::Services s;
        s.nowMs = [this] { return fakes.model.now; };
        s.showSnackbar = [this](const QString &message) { events.push_back("snackbar " + message.toStdString()); };
        s.showError = [this](const QString &error, const QString &) { events.push_back("error " + error.toStdString()); };
        s.openSupport = [this] { events.push_back("support"); };
        s.openNutrition = [this](const Json &questionnaire, bool opensEditor, std::function<void(const Json &)> onSave) {
            nutrition.push_back({questionnaire, opensEditor, std::move(onSave)});
        };
        s.languageCode = [this] { return fakes.language; };
        model = std::make_unique<PersonalProgramPageViewModel>(*state, std::move(s));
    }

    /// The generator answers the schedule it was given.
    void generatorAnswersItsInput()
    {
        fakes.generate = [](const SchedulePtr &current, const Json &questionnaire, std::optional<int64_t>) {
            return QtFuture::makeReadyFuture(ProgramCreation::Created{
                PersonalProgramResult::fromJson({{"schedule", current->toJson()}, {"questionnaire", questionnaire}}),
                questionnaire});
        };
    }

    QVariantMap shown(const QString &key) const
    {
        for (const QVariant &entry : model->statusMessages())
            if (entry.toMap().value("key") == key)
                return entry.toMap();
        return {};
    }
};

/// A started program whose only cycle is done: three days, two of them workouts.
Json finishedCycle(Json extra = Json::object())
{
    Json schedule = {{"isStarted", true},
                     {"startedAt", 1717581600000},
                     {"phases", {phase("a", {personalProgramDone("r1"), day(std::nullopt, {{"isOffDay", true}}),
                                             personalProgramDone("r2")})}}};
    schedule.update(extra);
    return schedule;
}

TEST(PersonalProgramMessages, EvolutionPromptsStandOnEveryPageButAQuestionnaireResult)
{
    EXPECT_TRUE(PersonalProgramPage().model->showEvolutionPrompts());
    EXPECT_FALSE(PersonalProgramPage({}, {.isQuestionnaireResult = true}).model->showEvolutionPrompts());
}

TEST(PersonalProgramMessages, EachMessageStandsUnderItsConditionInThePagesOrder)
{
    PersonalProgramPage plain;
    EXPECT_TRUE(plain.model->statusMessageKeys().isEmpty());

    // Missing routines, the same next workout, a reordered schedule and a foreign language at once.
    PersonalProgramPage many(
        Json{{"locale", "de"},
         {"phases",
          {phase("a", {day("r1", {{"dayIndex", 0}, {"workoutId", "w"}}), day("r1", {{"dayIndex", 2}}),
                       day("r2", {{"dayIndex", 1}})})}}});
    many.state->schedule()->currentDayInCurrentPhase = 1;
    many.fakes.missing = {"r2"};
    EXPECT_EQ(many.model->statusMessageKeys(),
              (QStringList{"missingRoutines", "sameNextWorkout", "manuallyReordered", "divergingLanguage"}));
    const QVariantMap reordered = many.shown("manuallyReordered");
    EXPECT_TRUE(reordered.value("compact").toBool());
    EXPECT_EQ(reordered.value("text"), "Schedule has been manually reordered");
    EXPECT_EQ(reordered.value("action"), "Reset");
}

TEST(PersonalProgramMessages, MissingWorkoutsAreGeneratedOrReportedToSupport)
{
    PersonalProgramPage page;
    page.fakes.missing = {"r1"};
    const QVariantMap shown = page.shown("missingRoutines");
    EXPECT_EQ(shown.value("title"), "Some workouts seem to be missing");
    EXPECT_EQ(shown.value("secondaryAction"), "Contact Support");

    page.model->messageAction("missingRoutines", true);
    EXPECT_EQ(page.events, (std::vector<std::string>{"support"}));
    EXPECT_TRUE(page.fakes.generatedFrom.empty());

    // A failed regeneration is the state's to show: no success follows.
    settled(page.model->generateWorkouts());
    EXPECT_EQ(page.events, (std::vector<std::string>{"support"}));

    page.generatorAnswersItsInput();
    settled(page.model->generateWorkouts());
    EXPECT_EQ(page.events.back(), "snackbar Workouts successfully generated");
}

TEST(PersonalProgramMessages, CorrectOrderAdvancesTheSplitsStartingDay)
{
    const struct {
        const char *name;
        Json schedule;
        Json answers;
        std::optional<int64_t> written;
    } cases[] = {
        {"the schedule's options wrap around",
         {{"scheduleSplitStartingDayOptions", {"a", "b", "c"}}, {"scheduleSplitStartingDayIndex", 2}},
         kPersonalProgramAnswers, 0},
        {"the schedule's index starts at 0", {{"scheduleSplitStartingDayOptions", {"a", "b", "c"}}},
         kPersonalProgramAnswers, 1},
        {"the questionnaire's own options", Json::object(),
         {{"scheduleSplitStartingDayOptions", {"a", "b"}}, {"scheduleSplitStartingDayIndex", 0}}, 1},
        {"no options anywhere", Json::object(), kPersonalProgramAnswers, std::nullopt},
    };
    for (const auto &c : cases) {
        Json extra = c.schedule;
        extra["questionnaire"] = c.answers;
        PersonalProgramPage page(extra);
        page.model->correctOrder();
        if (!c.written) {
            EXPECT_TRUE(page.fakes.generatedFrom.empty()) << c.name << ": nothing to regenerate";
            continue;
        }
        ASSERT_EQ(page.fakes.generatedFrom.size(), 1u) << c.name;
        EXPECT_EQ(page.fakes.generatedFrom[0].value("scheduleSplitStartingDayIndex", Json(-1)), *c.written) << c.name;
    }
}

TEST(PersonalProgramMessages, AFinishedCycleOffersTheNextOneFromNow)
{
    Json extra = finishedCycle();
    PersonalProgramPage page(extra);
    page.state->schedule()->scheduleRounds.reset();
    ASSERT_EQ(page.model->statusMessageKeys(), QStringList{"cycleFinished"});
    const QVariantMap finished = page.shown("cycleFinished");
    EXPECT_EQ(finished.value("title"), "1. Cycle Finished!");
    const QString end = QDateTime::fromMSecsSinceEpoch(localCalendar::addDays(1717581600000, 3)).toString("dd.MM.yyyy");
    EXPECT_EQ(finished.value("text").toString().toStdString(),
              "Congratulations on finishing your 1. program cycle! The next program cycle will start on " +
                  end.toStdString() + " automatically. Alternatively you can start it now.");
    EXPECT_FALSE(finished.value("filled").toBool());

    page.fakes.model.now = 1717840800000; // Saturday 2024-06-08, 10:00 UTC
    page.generatorAnswersItsInput();
    settled(page.model->startNextCycle(true));
    ASSERT_EQ(page.fakes.generatedFrom.size(), 1u);
    const SchedulePtr started = page.state->schedule();
    EXPECT_EQ(started->scheduleRounds, 1);
    EXPECT_EQ(started->startedAt, 1717840800000);
    EXPECT_EQ(started->startNextCycle, true);
    EXPECT_EQ(page.fakes.generatedFrom[0].value("startingWeekday", Json(-1)), localCalendar::weekday(1717840800000));
}

TEST(PersonalProgramMessages, AFailedNextCycleKeepsTheCycleThatWas)
{
    PersonalProgramPage page(finishedCycle({{"scheduleRounds", 2}}));
    page.fakes.model.now = 1717840800000;
    settled(page.model->startNextCycle(true));
    const SchedulePtr kept = page.state->schedule();
    EXPECT_EQ(kept->startedAt, 1717581600000);
    EXPECT_EQ(kept->scheduleRounds, 2);
    EXPECT_NE(kept->startNextCycle, true);
    EXPECT_EQ(page.model->statusMessageKeys(), QStringList{"cycleFinished"});
    EXPECT_EQ(page.shown("cycleFinished").value("title"), "3. Cycle Finished!");
    EXPECT_EQ(page.events.back(), "error unavailable");
    EXPECT_TRUE(page.fakes.wasLogged(LogLevel::severe, "Error starting next cycle"));
}

TEST(PersonalProgramMessages, AnAskedNextCycleShowsItsOwnMessage)
{
    PersonalProgramPage page(finishedCycle({{"startNextCycle", true}, {"scheduleRounds", 1}}));
    ASSERT_EQ(page.model->statusMessageKeys(), QStringList{"startNextCycle"});
    const QVariantMap shown = page.shown("startNextCycle");
    EXPECT_EQ(shown.value("title"), "2. Cycle Finished!");
    EXPECT_EQ(shown.value("text"), "Start next cycle now!");
    EXPECT_TRUE(shown.value("filled").toBool());
}

TEST(PersonalProgramMessages, TheLanguageMessageNamesBothLanguages)
{
    const struct {
        const char *locale;
        const char *app;
        const char *text;
    } cases[] = {
        {"fr", "de",
         "Your program is in French, while the app is set to use German. Do you want to update the program to set "
         "the language to German?"},
        {"es", "fr",
         "Your program is in Unknown, while the app is set to use French. Do you want to update the program to set "
         "the language to French?"},
        {"de", "en",
         "Your program is in German, while the app is set to use English. Do you want to update the program to set "
         "the language to English?"},
    };
    for (const auto &c : cases) {
        PersonalProgramPage page(Json{{"locale", c.locale}}, {}, c.app);
        page.fakes.model.texts = {{"app.languages.english", "English"}, {"app.languages.german", "German"},
                                  {"app.settingsPage.french", "French"}};
        EXPECT_EQ(page.shown("divergingLanguage").value("text").toString().toStdString(), c.text) << c.locale;
    }
}

TEST(PersonalProgramUpcoming, ShowsTheFirstThreeDaysFromTodayWithTheirDates)
{
    // Started two days ago; today is the third day, a rest day, then one workout a day.
    const int64_t now = 1717581600000;
    std::vector<Json> days = {personalProgramDone("r0"), personalProgramDone("r1"), day(std::nullopt)};
    for (int i = 0; i < 10; ++i)
        days.push_back(day("r" + std::to_string(i)));
    PersonalProgramPage many(Json{{"isStarted", true}, {"startedAt", localCalendar::addDays(now, -2)}, {"phases", {phase("a", days)}}});
    many.state->schedule()->currentDayInCurrentPhase = 2;
    const QVariantList rows = many.model->upcomingRoutines();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toMap().value("isRest").toBool()) << "today's rest day leads";
    EXPECT_TRUE(rows[0].toMap().value("isToday").toBool());
    EXPECT_TRUE(rows[0].toMap().value("isNext").toBool());
    EXPECT_EQ(rows[1].toMap().value("routineId"), "r0");
    EXPECT_FALSE(rows[1].toMap().value("isNext").toBool());
    EXPECT_EQ(rows[1].toMap().value("dateText"), "Tomorrow");

    PersonalProgramPage two(Json{{"phases", {phase("a", {day("r1"), day(std::nullopt), day("r2")})}}});
    two.state->schedule()->currentDayInCurrentPhase = 1;
    EXPECT_EQ(two.model->upcomingRoutines().size(), 2) << "today's rest day and the workout after it";
    two.state->schedule()->currentDayInCurrentPhase = 3;
    EXPECT_EQ(two.model->upcomingRoutines().size(), 2) << "without a current day every workout day is upcoming";
}

TEST(PersonalProgramUpcoming, DatesNameTheWeekdayWithinTheWeekAndTheMonthDayBeyond)
{
    const int64_t now = 1717581600000; // Wednesday 2024-06-05
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        int64_t days;
        const char *text;
    } cases[] = {{0, "Today"}, {1, "Tomorrow"}, {2, "Friday"}, {6, "Tuesday"}, {7, "Jun 12"}, {-1, "Tuesday"}};
    for (const auto &c : cases)
        EXPECT_EQ(PersonalProgramPageViewModel::upcomingDateText(localCalendar::addDays(now, c.days), now, english)
                      .toStdString(),
                  c.text)
            << c.days;
}

TEST(PersonalProgramPhases, TheTimelineMarksTheRunningPhaseOnlyOnAnOwnedProgram)
{
    EXPECT_TRUE(PersonalProgramPage().model->phaseTimeline().isEmpty()) << "one phase has no timeline";

    const Json phases = {phase("a", {personalProgramDone("r1"), personalProgramDone("r2")}),
                         phase("b", {day("r1"), day(std::nullopt), day("r2")})};
    PersonalProgramPage owned(Json{{"phases", phases}});
    owned.state->schedule()->currentPhaseIndex = 1;
    QVariantList items = owned.model->phaseTimeline();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].toMap().value("isCompleted").toBool());
    EXPECT_FALSE(items[0].toMap().value("isCurrent").toBool());
    EXPECT_TRUE(items[1].toMap().value("isCurrent").toBool());
    EXPECT_TRUE(items[1].toMap().value("isLast").toBool());
    EXPECT_EQ(items[1].toMap().value("title"), "Phase 2");
    EXPECT_EQ(items[1].toMap().value("completedText"), "0 / 2 workouts completed");
    EXPECT_EQ(items[1].toMap().value("percentText"), "0%");
    EXPECT_EQ(items[1].toMap().value("workoutsText"), "") << "the count is a template's";

    // A running phase that is fully done is current and checked at once.
    owned.state->schedule()->currentPhaseIndex = 0;
    items = owned.model->phaseTimeline();
    EXPECT_TRUE(items[0].toMap().value("isCurrent").toBool());
    EXPECT_TRUE(items[0].toMap().value("isCompleted").toBool());
    EXPECT_EQ(items[0].toMap().value("percentText"), "100%");

    PersonalProgramPage program(Json{{"phases", phases}});
    program.state->schedule()->uid.reset();
    program.state->schedule()->currentPhaseIndex = 1;
    items = program.model->phaseTimeline();
    ASSERT_EQ(items.size(), 2);
    for (const QVariant &item : items) {
        EXPECT_TRUE(item.toMap().value("isTemplate").toBool());
        EXPECT_FALSE(item.toMap().value("isCurrent").toBool());
    }
    EXPECT_EQ(items[1].toMap().value("workoutsText"), "2 Workouts");
}

// A client's copy keeps the template's phases beside its own: the timeline tells the weeks of the phases it
// shows, the copy's.
TEST(PersonalProgramPhases, AClientsCopyTellsTheWeeksOfItsOwnPhases)
{
    const auto daysOf = [](size_t count) { return std::vector<Json>(count, day("r1")); };
    PersonalProgramPage copy(Json{{"phases", {phase("a", daysOf(7)), phase("b", daysOf(14))}},
                                  {"templatePhases", {phase("a", daysOf(21)), phase("b", daysOf(21))}}});
    const QVariantList items = copy.model->phaseTimeline();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value("weeksText"), "1 Week");
    EXPECT_EQ(items[1].toMap().value("weeksText"), "2 Weeks");
}

TEST(PersonalProgramQuickSettings, TheDurationSheetEditsACopyUntilDone)
{
    PersonalProgramPage page(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"},
                              {"questionnaire", {{"schedule", {{"duration", 2}, {"selectedDays", {true, false, true, false, false, false, false}}}}}}});
    ASSERT_TRUE(page.model->showQuickSettings());
    EXPECT_EQ(page.model->durationLabel(), "Recommended Duration") << "no specifyDuration";
    page.model->openDurationSheet();
    EXPECT_EQ(page.model->durationSelection(), 3) << "the stored duration's option";
    ASSERT_EQ(page.model->durationOptions().size(), 8);
    EXPECT_EQ(page.model->durationOptions().at(2), "~45 min.");

    page.model->chooseDuration(2);
    EXPECT_EQ(page.model->durationSelection(), 2);
    EXPECT_EQ(page.model->durationLabel(), "Recommended Duration") << "the page's answers wait for Done";
    page.model->cancelSheet();
    EXPECT_TRUE(page.fakes.generatedFrom.empty()) << "Cancel makes nothing";

    page.generatorAnswersItsInput();
    page.model->openDurationSheet();
    page.model->chooseDuration(2);
    settled(page.model->applySheetAndAwait());
    ASSERT_EQ(page.fakes.generatedFrom.size(), 1u);
    EXPECT_EQ(page.fakes.generatedFrom[0]["schedule"]["specifyDuration"], 0);
    EXPECT_EQ(page.fakes.generatedFrom[0]["schedule"]["duration"], 1);
    EXPECT_EQ(page.model->durationLabel(), "~45 min");
}

TEST(PersonalProgramQuickSettings, AFailedRegenerationPutsTheAnswersBack)
{
    PersonalProgramPage page(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"},
                              {"questionnaire", {{"schedule", {{"specifyDuration", 0}, {"duration", 2}}}}}});
    EXPECT_EQ(page.model->durationLabel(), "~60 min");
    page.model->openDurationSheet();
    page.model->chooseDuration(0);
    settled(page.model->applySheetAndAwait());
    EXPECT_EQ(page.fakes.generatedFrom.size(), 1u);
    EXPECT_EQ(page.model->durationLabel(), "~60 min");
    EXPECT_EQ((*page.state->questionnaire())["schedule"]["specifyDuration"], 0);

    PersonalProgramPage other(Json{{"id", "some-program"}});
    EXPECT_FALSE(other.model->showQuickSettings()) << "only the personal program has the bar";
}

TEST(PersonalProgramQuickSettings, TheScheduleLabelPrefersTheProgramsTags)
{
    const Json frequency = {{"tag", "4x"}, {"description", "program frequency"}};
    const Json split = {{"tag", "Upper/Lower"}, {"description", "program split"}};
    const Json fourDays = {{"schedule", {{"selectedDays", {true, true, false, true, true, false, false}}, {"chooseSplit", 1}}}};
    const struct {
        const char *name;
        Json tags;
        Json answers;
        const char *label;
    } cases[] = {
        {"both tags", {frequency, split}, fourDays, "4x \u00b7 Upper/Lower"},
        {"only the split tag", Json::array({split}), fourDays, "Upper/Lower"},
        {"no tags, the program chooses", Json::array(), fourDays, "4x \u00b7 Choose Optimal for me"},
        {"no tags, a chosen split", Json::array(),
         {{"schedule", {{"selectedDays", {true, true, false, true, true, false, false}}, {"split", 4}}}},
         "4x \u00b7 Push/Pull/Legs"},
        {"no tags, split 5", Json::array(), {{"schedule", {{"split", 5}}}}, "Choose Optimal for me"},
    };
    for (const auto &c : cases) {
        PersonalProgramPage page(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"tags", c.tags}, {"questionnaire", c.answers}});
        EXPECT_EQ(page.model->frequencySplitLabel().toStdString(), c.label) << c.name;
    }
}

// The generator writes its frequency and split tags in English; the chips and the schedule label speak the
// App's language, and a tag of another making stays as it is stored.
TEST(PersonalProgramQuickSettings, TheGeneratedProgramsTagsSpeakTheLanguage)
{
    const Json tags = {{{"tag", "3x per week"}, {"description", "program frequency"}},
                       {{"tag", "Full Body"}, {"description", "program split"}},
                       {{"tag", "Kettlebells"}, {"description", "equipment"}}};
    const struct {
        AppLocale locale;
        const char *label;
        QStringList chips;
    } cases[] = {
        {AppLocale::de, "3x pro Woche \u00b7 Ganzkörper", {"3x pro Woche", "Ganzkörper", "Kettlebells"}},
        {AppLocale::fr, "3x par semaine \u00b7 Corps Entier", {"3x par semaine", "Corps Entier", "Kettlebells"}},
        {AppLocale::en, "3x per week \u00b7 Full Body", {"3x per week", "Full Body", "Kettlebells"}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(movara::test_support::waitFor(LocaleSettings::instance().switchLocale(c.locale)));
        PersonalProgramPage page(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"}, {"tags", tags}});
        EXPECT_EQ(page.model->frequencySplitLabel(), QString::fromUtf8(c.label));
        const ScheduleRecord record(page.state->schedule());
        EXPECT_EQ(record.tags.toStringList(), c.chips);
    }
}

TEST(PersonalProgramQuickSettings, TheScheduleSheetEditsTheDaysAndSplitOfACopyUntilDone)
{
    PersonalProgramPage page(Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"},
                              {"questionnaire", {{"schedule", {{"selectedDays", {true, false, true, false, false, false, false}},
                                                               {"chooseSplit", 1}}}}}});
    EXPECT_EQ(page.model->scheduleSheetAnswers(), nullptr) << "no copy while the sheet is shut";
    const auto chooseUpperLower = [&page] {
        page.model->scheduleSheetAnswers()->edit([](Json &answers) {
            answers["schedule"]["chooseSplit"] = 0;
            answers["schedule"]["split"] = 2;
        });
    };
    page.model->openScheduleSheet();
    ASSERT_NE(page.model->scheduleSheetAnswers(), nullptr);
    chooseUpperLower();
    EXPECT_EQ((*page.state->questionnaire())["schedule"]["chooseSplit"], 1) << "the page's answers wait for Done";
    page.model->cancelSheet();
    EXPECT_EQ(page.model->scheduleSheetAnswers(), nullptr);
    EXPECT_TRUE(page.fakes.generatedFrom.empty()) << "Cancel makes nothing";

    page.generatorAnswersItsInput();
    page.model->openScheduleSheet();
    chooseUpperLower();
    settled(page.model->applySheetAndAwait());
    ASSERT_EQ(page.fakes.generatedFrom.size(), 1u);
    EXPECT_EQ(page.fakes.generatedFrom[0]["schedule"]["split"], 2);
    EXPECT_EQ(page.fakes.generatedFrom[0]["schedule"]["selectedDays"][2], true) << "the other answers go along";
    EXPECT_EQ(page.model->frequencySplitLabel().toStdString(), "2x \u00b7 Upper Body/Lower Body");
}

/// A phase whose ability configuration has the key and the name given.
Json configuredPhase(const std::string &id, const std::string &key, const std::string &name)
{
    Json configured = phase(id, {day("r1")});
    configured["abilityConfig"] = {{"key", key}, {"name", name}, {"ratio", 1}};
    return configured;
}

TEST(PersonalProgramAdvancedConfigurations, TheSaveMatchesEachPhasesConfigurationTakesTheEquipmentAndRegenerates)
{
    struct Opened {
        std::vector<AbilityConfigGroup> *groups = nullptr;
        std::vector<std::string> equipment;
        PersonalProgramPageViewModel::Services::AdvancedSave save;
    };
    const auto pageWith = [](Json phases, std::optional<Opened> &opened) {
        auto page = std::make_unique<PersonalProgramPage>(
            Json{{"id", "ACADEMY_SCHEDULE_BUILDER_ID"},
                 {"questionnaire", {{"equipment", {{"equipment", {"dumbbells"}}}}}},
                 {"phases", std::move(phases)}});
        PersonalProgramPageViewModel::Services s;
        s.openAdvancedConfigurations = [&opened](std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment,
                                                 PersonalProgramPageViewModel::Services::AdvancedSave save) {
            opened = Opened{&groups, std::move(equipment), std::move(save)};
        };
        page->model = std::make_unique<PersonalProgramPageViewModel>(*page->state, std::move(s));
        return page;
    };

    std::optional<Opened> opened;
    auto missing = pageWith(Json::array({configuredPhase("a", "k1", "Base"), phase("b", {day("r2")})}), opened);
    EXPECT_FALSE(missing->model->canOpenAdvancedConfigurations());
    missing->model->openAdvancedConfigurations();
    EXPECT_FALSE(opened) << "a phase without a configuration opens nothing";

    auto page = pageWith(Json::array({configuredPhase("a", "k1", "Base"), configuredPhase("b", "k2", "Peak")}), opened);
    ASSERT_TRUE(page->model->canOpenAdvancedConfigurations());
    page->model->openAdvancedConfigurations();
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->groups->size(), 2u);
    EXPECT_EQ(opened->groups->at(1).key, "k2") << "the phases' configurations in phase order";
    EXPECT_EQ(opened->equipment, std::vector<std::string>{"dumbbells"});

    // The list hands back its edits: the second phase's configuration found by its key, another of no phase.
    AbilityConfigGroup peak = opened->groups->at(1);
    peak.ratio = 0.5;
    AbilityConfigGroup stranger;
    stranger.key = "k9";
    stranger.ratio = 2;

    // A failed regeneration fails the save (the list stays open) and puts program and answers back.
    (void)failureOf<std::exception>(opened->save({stranger, peak}, {"rings"}));
    EXPECT_EQ((*page->state->schedule()->workingPhases())[1].abilityConfig->ratio, 1);
    EXPECT_EQ((*page->state->questionnaire())["equipment"]["equipment"], Json::array({"dumbbells"}));

    page->generatorAnswersItsInput();
    settled(opened->save({stranger, peak}, {"rings"}));
    ASSERT_EQ(page->fakes.generatedFrom.size(), 2u);
    EXPECT_EQ(page->fakes.generatedFrom[1]["equipment"]["equipment"], Json::array({"rings"}));
    const auto &phases = *page->state->schedule()->workingPhases();
    EXPECT_EQ(phases[0].abilityConfig->ratio, 1) << "a phase without a match keeps its own";
    EXPECT_EQ(phases[1].abilityConfig->ratio, 0.5);
}

Json hintJson(std::optional<std::string> type, const std::string &title)
{
    Json hint = {{"title", title}, {"solution", "fix " + title}};
    if (type)
        hint["type"] = *type;
    return hint;
}

TEST(PersonalProgramHints, TheTilesToneFollowsItsWorstEntry)
{
    const struct {
        const char *name;
        std::vector<Json> hints;
        bool warning;
        const char *title;
        const char *subtitle;
    } cases[] = {
        {"only hints", {hintJson("hint", "a"), hintJson("hint", "b")}, false, "Program Notes", "2 notes about your program"},
        {"one flaw among hints", {hintJson("hint", "a"), hintJson("flaw", "b")}, true, "Program Improvement Tips",
         "2 suggestions to optimize your program"},
        {"an untyped entry is a flaw", {hintJson(std::nullopt, "a")}, true, "Program Improvement Tips",
         "1 suggestion to optimize your program"},
        {"one hint", {hintJson("hint", "a")}, false, "Program Notes", "1 note about your program"},
    };
    for (const auto &c : cases) {
        PersonalProgramPage page(Json{{"programImprovementHints", c.hints}});
        EXPECT_TRUE(page.model->showHints()) << c.name;
        EXPECT_EQ(page.model->hintsWarning(), c.warning) << c.name;
        EXPECT_EQ(page.model->hintsAccent(), c.warning ? QColor("#FFA000") : QColor("#42A5F5")) << c.name;
        EXPECT_EQ(page.model->hintsTitle().toStdString(), c.title) << c.name;
        EXPECT_EQ(page.model->hintsSubtitle().toStdString(), c.subtitle) << c.name;
        EXPECT_EQ(page.model->hintsSheetTitle(), "Program Improvement Tips") << c.name;
    }
    EXPECT_FALSE(PersonalProgramPage().model->showHints());
    EXPECT_FALSE(PersonalProgramPage(Json{{"programImprovementHints", Json::array()}}).model->showHints());
}

TEST(PersonalProgramHints, TheSheetListsHintsBeforeFlawsInTheirOrder)
{
    PersonalProgramPage page(Json{{"programImprovementHints",
                               {hintJson("flaw", "f1"), hintJson("hint", "h1"), hintJson(std::nullopt, "u1"),
                                hintJson("hint", "h2"), Json::object()}}});
    QStringList titles;
    QList<bool> isHint;
    for (const QVariant &card : page.model->hintCards()) {
        titles.append(card.toMap().value("title").toString());
        isHint.append(card.toMap().value("isHint").toBool());
    }
    EXPECT_EQ(titles, (QStringList{"h1", "h2", "f1", "u1", ""}));
    EXPECT_EQ(isHint, (QList<bool>{true, true, false, false, false}));
    EXPECT_EQ(page.model->hintCards().at(2).toMap().value("accent").value<QColor>(), QColor("#FFA000"));
}

} // namespace

namespace {

/// The page's answers with the body data that the nutrition plan needs.
Json answersWithBodyData()
{
    Json answers = kPersonalProgramAnswers;
    answers["meta"] = {{"gender", 0}, {"age", 30}, {"height", 180}, {"weight", 80}};
    return answers;
}

} // namespace

TEST(PersonalProgramNutrition, TheCardStandsOnlyWithAQuestionnaireAndFollowsThePagesAnswers)
{
    PersonalProgramPage page;
    ASSERT_TRUE(page.model->showNutrition());
    EXPECT_EQ(page.model->nutritionQuestionnaire()->answers(), kPersonalProgramAnswers);

    // A regeneration that rewrites the answers reaches the card's map.
    Json rewritten = kPersonalProgramAnswers;
    rewritten["schedule"]["duration"] = 3;
    page.fakes.generate = [rewritten](const SchedulePtr &current, const Json &, std::optional<int64_t>) {
        return QtFuture::makeReadyFuture(ProgramCreation::Created{
            PersonalProgramResult::fromJson({{"schedule", current->toJson()}, {"questionnaire", rewritten}}), rewritten});
    };
    settled(page.state->updateSchedule());
    EXPECT_EQ(page.model->nutritionQuestionnaire()->answers(), rewritten);

    // A notification that leaves the answers as they are does not make the card compute again.
    const int revision = page.model->nutritionQuestionnaire()->revision();
    page.state->notifyListeners();
    EXPECT_EQ(page.model->nutritionQuestionnaire()->revision(), revision);

    PersonalProgramPage none(Json{{"questionnaire", nullptr}});
    EXPECT_FALSE(none.model->showNutrition());
    none.model->openNutrition();
    EXPECT_TRUE(none.nutrition.empty()) << "no answers, no nutrition page";
}

TEST(PersonalProgramNutrition, TheCardOpensThePageOrTheEditorAloneOnThePagesAnswers)
{
    PersonalProgramPage page;
    page.model->openNutrition(false);
    page.model->openNutrition(true);
    ASSERT_EQ(page.nutrition.size(), 2u);
    EXPECT_EQ(page.nutrition[0].questionnaire, kPersonalProgramAnswers);
    EXPECT_FALSE(page.nutrition[0].opensEditor) << "More Details: the full page";
    EXPECT_TRUE(page.nutrition[1].opensEditor) << "the invitation: the data editor alone";
}

TEST(PersonalProgramNutrition, ASaveIsAWorkingChangeThatTheProgramsSaveStoresAndItsDiscardDrops)
{
    PersonalProgramPage page;
    page.model->openNutrition();
    ASSERT_EQ(page.nutrition.size(), 1u);
    EXPECT_FALSE(page.state->hasChanges());

    const Json edited = answersWithBodyData();
    page.nutrition[0].onSave(edited);
    EXPECT_EQ(*page.state->questionnaire(), edited);
    EXPECT_EQ(page.model->nutritionQuestionnaire()->answers(), edited) << "the card computes from the new answers";
    EXPECT_TRUE(page.state->hasChanges()) << "leaving now asks about the unsaved answers";
    EXPECT_TRUE(page.fakes.stores.empty()) << "nothing is stored by the nutrition page";
    EXPECT_TRUE(page.fakes.generatedFrom.empty()) << "nor regenerated";

    EXPECT_TRUE(settled(page.state->save(false)));
    ASSERT_EQ(page.fakes.stores.size(), 1u);
    ASSERT_TRUE(page.fakes.stores[0]->questionnaire);
    EXPECT_EQ(*page.fakes.stores[0]->questionnaire, edited) << "the program's save stores the edited answers";

    PersonalProgramPage discarded;
    discarded.model->openNutrition();
    discarded.nutrition[0].onSave(edited);
    discarded.state->discardChanges();
    EXPECT_EQ(*discarded.state->questionnaire(), kPersonalProgramAnswers);
    EXPECT_EQ(discarded.model->nutritionQuestionnaire()->answers(), kPersonalProgramAnswers)
        << "the card shows the program's answers again";
    EXPECT_FALSE(discarded.state->hasChanges());
}

TEST(PersonalProgramNutrition, AFailedProgramSaveKeepsTheEditedAnswersAsAChange)
{
    PersonalProgramPage page;
    page.model->openNutrition();
    const Json edited = answersWithBodyData();
    page.nutrition[0].onSave(edited);
    page.fakes.storeFailure = std::make_exception_ptr(std::runtime_error("disk full"));
    EXPECT_EQ(failureOf<std::runtime_error>(page.state->save(false)).what(), std::string("disk full"));
    EXPECT_EQ(*page.state->questionnaire(), edited);
    EXPECT_TRUE(page.state->hasChanges());
    EXPECT_FALSE(page.state->isSaved());
}

TEST(PersonalProgramNutrition, ASaveAfterThePagesModelWentReachesNothing)
{
    PersonalProgramPage page;
    page.model->openNutrition();
    const auto onSave = page.nutrition[0].onSave;
    page.model.reset();
    onSave(answersWithBodyData());
    EXPECT_EQ(*page.state->questionnaire(), kPersonalProgramAnswers);
}
