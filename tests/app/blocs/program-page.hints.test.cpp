#include "program-page-fixture.h"

using namespace movara;
using namespace movara::test_support;

namespace {

const Json kWeekdays = {{"schedule", {{"selectedDays", {true, false, true, false, true, false, false}}}}};

Json done(const std::string &routineId, Json extra = Json::object())
{
    extra["workoutId"] = "w-" + routineId;
    return day(routineId, extra);
}

Json indexed(std::optional<std::string> routineId, int64_t dayIndex, bool isDone = false)
{
    Json entry = day(std::move(routineId), {{"dayIndex", dayIndex}});
    if (isDone)
        entry["workoutId"] = "w";
    return entry;
}

/// A page on a program of the phases whose current day is `currentDay` of phase `currentPhase`.
std::unique_ptr<ProgramPageState> pageAt(ProgramPageFakes &fakes, const std::vector<Json> &phases, int64_t currentPhase,
                                         int64_t currentDay, Json extra = Json::object())
{
    Json schedule = {{"id", "p1"}, {"uid", "alice"}, {"questionnaire", kWeekdays}, {"programVersion", 5}, {"phases", Json(phases)}};
    schedule.update(extra);
    auto page = fakes.page(schedule);
    page->schedule()->currentPhaseIndex = currentPhase;
    page->schedule()->currentDayInCurrentPhase = currentDay;
    return page;
}

TEST(ProgramPageHints, ASchedulesLanguageIsEnglishUnlessItSaysOtherwise)
{
    const struct {
        std::optional<std::string> locale;
        std::string app;
        bool diverging;
    } cases[] = {
        {std::nullopt, "en", false}, {std::nullopt, "de", true}, {"de", "de", false}, {"de", "en", true}, {"en", "en", false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        fakes.language = c.app;
        Json extra = Json::object();
        if (c.locale)
            extra["locale"] = *c.locale;
        auto page = pageAt(fakes, {phase("a", {day("r1")})}, 0, 0, extra);
        EXPECT_EQ(page->divergingLanguage(), c.diverging) << c.locale.value_or("none") << " in " << c.app;
        EXPECT_TRUE(fakes.wasLogged(LogLevel::info, "Schedule Locale: " + c.locale.value_or("null") + ", Config Locale: " + c.app));
    }
}

TEST(ProgramPageHints, ManualReorderingShowsInTheUpcomingDaysOnly)
{
    const struct {
        const char *name;
        std::vector<Json> phases;
        int64_t currentDay;
        bool reordered;
    } cases[] = {
        {"rising", {phase("a", {indexed("r1", 0), indexed("r2", 1), indexed("r3", 2)})}, 0, false},
        {"falling ahead", {phase("a", {indexed("r1", 0), indexed("r3", 2), indexed("r2", 1)})}, 0, true},
        {"falling after the done current day",
         {phase("a", {indexed("r1", 0), indexed("r3", 2, true), indexed("r2", 1)})}, 1, true},
        {"falling only in the past", {phase("a", {indexed("r2", 1), indexed("r1", 0), indexed("r3", 2)})}, 2, false},
        {"falling in a later phase",
         {phase("a", {indexed("r1", 0)}), phase("b", {indexed("r1", 5), indexed("r2", 3)})}, 0, true},
        {"missing values", {phase("a", {day("r1"), day("r3"), indexed("r2", 1)})}, 0, false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = pageAt(fakes, c.phases, 0, c.currentDay);
        EXPECT_EQ(page->manuallyReordered(), c.reordered) << c.name;
    }
}

TEST(ProgramPageHints, ResettingTheOrderSortsOnlyTheUpcomingDays)
{
    ProgramPageFakes fakes;
    auto page = pageAt(fakes,
                       {phase("a", {indexed("r1", 1, true), indexed("r0", 0, true), indexed("r2", 2, true), indexed("r5", 5),
                                    day("rx"), indexed("r3", 3)}),
                        phase("b", {day("ry"), indexed("r7", 7), indexed("r6", 6)})},
                       0, 2);
    int notified = 0;
    QObject::connect(page.get(), &ProgramPageState::changed, [&] { ++notified; });
    page->resetManualReorder();
    std::vector<std::string> order;
    for (const auto &p : *page->schedule()->phases)
        for (const auto &entry : p.schedule)
            order.push_back(entry.routineId.value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{"r1", "r0", "r2", "r3", "r5", "rx", "r6", "r7", "ry"}));
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(page->manuallyReordered());
    EXPECT_TRUE(fakes.stores.empty());
}

TEST(ProgramPageHints, TheNextWorkoutRepeatsTheLastOne)
{
    const auto named = [](const std::string &id, const std::string &name, bool isDone) {
        Json entry = day(id, {{"routineName", name}});
        if (isDone)
            entry["workoutId"] = "w";
        return entry;
    };
    const auto split = [](const std::string &id, std::vector<std::string> components, bool isDone) {
        Json entry = day(id, {{"scheduledSplitComponents", components}});
        if (isDone)
            entry["workoutId"] = "w";
        return entry;
    };
    const struct {
        const char *name;
        std::vector<Json> days;
        int64_t currentDay;
        bool same;
    } cases[] = {
        {"same routine", {done("r1"), day(std::nullopt), day("r1")}, 1, true},
        {"same routine, done today", {done("r1"), done("r2"), day("r2")}, 1, true},
        {"no previous workout", {day(std::nullopt), day("r1")}, 0, false},
        {"no next workout", {done("r1"), day(std::nullopt)}, 1, false},
        {"off day is no previous workout", {done("r1", {{"isOffDay", true}}), day("r1")}, 1, false},
        // Two days without names are not the same workout by their names: their components decide.
        {"different unnamed routines", {done("r1"), day("r2")}, 1, false},
        {"equal names", {named("r1", "Legs", true), named("r2", "Legs", false)}, 1, true},
        {"different names", {named("r1", "Legs", true), named("r2", "Push", false)}, 1, false},
        {"legs and core either way", {split("r1", {"legs", "core"}, true), split("r2", {"core", "legs"}, false)}, 1, true},
        {"only dropped components", {split("r1", {"core", "mobility"}, true), split("r2", {"handstand", "fullbody"}, false)}, 1,
         false},
        {"core and fullbody alone", {split("r1", {"core", "fullbody"}, true), split("r2", {"fullbody", "core"}, false)}, 1,
         false},
        {"other components", {split("r1", {"legs"}, true), split("r2", {"push"}, false)}, 1, false},
        {"fewer components", {split("r1", {"legs", "push"}, true), split("r2", {"legs"}, false)}, 1, false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        auto page = pageAt(fakes, {phase("a", c.days)}, 0, c.currentDay);
        EXPECT_EQ(page->sameNextWorkout(), c.same) << c.name;
    }

    ProgramPageFakes fakes;
    auto split_ = pageAt(fakes, {phase("a", {done("r1"), day("r1")})}, 0, 1,
                         {{"questionnaire", {{"schedule", {{"scheduleBuilderSelections", {"legs#core", nullptr}}}}}}});
    EXPECT_FALSE(split_->sameNextWorkout()) << "a custom split repeats on purpose";

    Json plain = {{"id", "p2"}, {"uid", "alice"}, {"phases", {phase("a", {done("r1"), day("r1")})}}};
    auto without = fakes.page(plain);
    without->schedule()->currentDayInCurrentPhase = 1;
    EXPECT_FALSE(without->sameNextWorkout()) << "the check needs the questionnaire";
    EXPECT_TRUE(fakes.wasLogged(LogLevel::info, "Error checking same next workout"));
}

TEST(ProgramPageHints, TheWeekFromTodayFollowsTheSelectedWeekdays)
{
    // Today is a Wednesday: the flags Monday, Wednesday and Friday fall on window positions 0, 2 and 5.
    const std::vector<bool> flags = {true, false, true, false, true, false, false};
    const auto week = [](std::vector<int> workouts, int length = 7) {
        std::vector<Json> days;
        for (int k = 0; k < length; ++k)
            days.push_back(std::find(workouts.begin(), workouts.end(), k) != workouts.end() ? day("r" + std::to_string(k))
                                                                                            : day(std::nullopt));
        return days;
    };
    const struct {
        const char *name;
        std::vector<Json> days;
        double version;
        bool diverges;
    } cases[] = {
        {"workouts on Wednesday and Friday", week({0, 2}), 5, false},
        {"a workout on Thursday", week({1}), 5, true},
        {"all three selected days", week({0, 2, 5}), 5, false},
        {"three workouts, one off its day", week({0, 2, 4}), 5, true},
        {"a done workout off its day", {day("r0"), done("rx"), day("r2"), day(std::nullopt), day(std::nullopt), day("r5"),
                                        day(std::nullopt)}, 5, false},
        {"version 4 never diverges", week({1, 3}), 4, false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        std::vector<Json> days = c.days;
        days.insert(days.begin(), {done("past"), done("past")});
        auto page = pageAt(fakes, {phase("a", days)}, 0, 2, {{"programVersion", c.version}});
        EXPECT_EQ(scheduleDivergesFromWeekdays(*page->schedule(), flags, 3), c.diverges) << c.name;
        EXPECT_EQ(page->scheduleDivergentFromQuestionnaire(), c.diverges) << c.name << " on the page's clock";
    }

    ProgramPageFakes fakes;
    auto frequency = pageAt(fakes, {phase("a", week({1}))}, 0, 0, {{"questionnaire", {{"schedule", {{"useFrequency", true}}}}}});
    EXPECT_FALSE(frequency->scheduleDivergentFromQuestionnaire()) << "a weekly count has no weekdays to follow";
    auto before = pageAt(fakes, {phase("a", week({1}))}, 0, -1);
    EXPECT_FALSE(before->scheduleDivergentFromQuestionnaire()) << "nothing diverges before the program starts";
}

TEST(ProgramPageHints, EditsBeforeTheCurrentDayAreFound)
{
    const Json earlier = phase("e", {done("r1"), done("r2")});
    const Json current = phase("c", {done("r3"), day("r4", {{"workoutId", "missed"}, {"isMissed", true}}), day("r5"), day("r6")});
    const struct {
        const char *name;
        std::function<void(std::vector<SchedulePhase> &)> edit;
        bool found;
    } cases[] = {
        {"nothing", [](std::vector<SchedulePhase> &) {}, false},
        {"the current day and later", [](std::vector<SchedulePhase> &p) {
             p[1].schedule[2].routineId = "x";
             p[1].schedule[3].routineId = "y";
         }, false},
        {"a done day of the current phase", [](std::vector<SchedulePhase> &p) { p[1].schedule[0].routineId = "x"; }, true},
        {"a day of an earlier phase", [](std::vector<SchedulePhase> &p) { p[0].schedule[1].extras["note"] = "x"; }, true},
        {"a phase inserted before the current one", [](std::vector<SchedulePhase> &p) {
             p.insert(p.begin(), SchedulePhase::fromJson(phase("new", {day("r9")})));
         }, true},
        {"a later phase", [](std::vector<SchedulePhase> &p) {
             p.push_back(SchedulePhase::fromJson(phase("later", {day("r9")})));
         }, false},
    };
    for (const auto &c : cases) {
        ProgramPageFakes fakes;
        Json stored = {{"id", "t1"}, {"uid", "alice"}, {"templatePhases", {earlier, current}}};
        auto page = fakes.page(stored);
        page->schedule()->currentPhaseIndex = 1;
        page->schedule()->currentDayInCurrentPhase = 2;
        c.edit(*page->schedule()->templatePhases);
        EXPECT_EQ(page->checkManualChangesBeforeCurrentDay(), c.found) << c.name;
    }
}

} // namespace
