#include "backend/programs/template-sync.h"

#include <gtest/gtest.h>

namespace movara::backend::test_support {
namespace {

using programs::syncScheduleFromTemplate;

Json day(const char *routine, const char *id)
{
    Json d = Json::object();
    if (routine)
        d["routineId"] = routine;
    d["dayId"] = id;
    return d;
}

Json done(Json d, const char *workout)
{
    d["workoutId"] = workout;
    d["finishedAt"] = 1700000000000;
    return d;
}

/// A day that a missed workout pushed in.
Json placeholder()
{
    return {{"isMissed", true}};
}

Json phase(const char *id, Json days)
{
    return {{"id", id}, {"title", id}, {"schedule", std::move(days)}};
}

const Json kTemplate = Json::array({phase("p1", {day("a", "d1"), day(nullptr, "d2"), day("b", "d3"), day("c", "d4")}),
                                    phase("p2", {day("d", "d5"), day(nullptr, "d6")})});

Json schedule(Json phases, Json templates = kTemplate)
{
    return {{"id", "s1"}, {"startedAt", 1700000000000}, {"templatePhases", std::move(templates)}, {"phases", std::move(phases)}};
}

struct SyncCase {
    const char *name;
    Json running;
    Json templates;
    /// The phases answered; null when nothing changed.
    Json phases;
};

class SyncedPhases : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SyncedPhases, KeepsWhatWasRunAndTakesTheTemplateForTheRest)
{
    const SyncCase &c = GetParam();
    const Json answer = syncScheduleFromTemplate(schedule(c.running, c.templates));
    EXPECT_EQ(answer["changed"], !c.phases.is_null());
    EXPECT_EQ(answer.value("phases", Json()), c.phases);
    EXPECT_EQ(answer["startedAt"], 1700000000000);
}

const Json kChanged = Json::array({phase("p1", {day("a", "d1"), day(nullptr, "d2"), day("x", "d3"), day("y", "d4")}),
                                   phase("p2", {day("d", "d5"), day(nullptr, "d6")})});

INSTANTIATE_TEST_SUITE_P(
    , SyncedPhases,
    ::testing::Values(
        // Done and missed days and pushed-in days are the running of the plan, not a change of it.
        SyncCase{"unchanged",
                 Json::array({phase("p1", {done(day("a", "d1"), "w1"), day(nullptr, "d2"), placeholder(), day("b", "d3"), day("c", "d4")}),
                              kTemplate[1]}),
                 kTemplate, Json()},
        SyncCase{"changedAfterTheDoneDays",
                 Json::array({phase("p1", {done(day("a", "d1"), "w1"), day(nullptr, "d2"), day("b", "d3"), day("c", "d4")}), kTemplate[1]}),
                 kChanged,
                 Json::array({phase("p1", {done(day("a", "d1"), "w1"), day(nullptr, "d2"), day("x", "d3"), day("y", "d4")}),
                              kTemplate[1]})},
        // The template knows no pushed-in day: its day for a running position lies one day earlier.
        SyncCase{"afterAPushedInDay",
                 Json::array({phase("p1", {done(day("a", "d1"), "w1"), placeholder(), done(day(nullptr, "d2"), "missed"), day("b", "d3"),
                                           day("c", "d4")}),
                              kTemplate[1]}),
                 kChanged,
                 Json::array({phase("p1", {done(day("a", "d1"), "w1"), placeholder(), done(day(nullptr, "d2"), "missed"), day("x", "d3"),
                                           day("y", "d4")}),
                              kTemplate[1]})},
        SyncCase{"phaseAdded", Json::array({kTemplate[0]}), kTemplate, kTemplate},
        SyncCase{"phaseDroppedUnlessRun",
                 Json::array({kTemplate[0], phase("p2", {done(day("d", "d5"), "w2"), day(nullptr, "d6")}), phase("p3", {day("e", "d7")})}),
                 Json::array({kTemplate[0]}),
                 Json::array({kTemplate[0], phase("p2", {done(day("d", "d5"), "w2"), day(nullptr, "d6")})})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TemplateSync, AProgramWithoutTemplatePhasesStaysAsItIs)
{
    Json running = schedule(kTemplate);
    running.erase("templatePhases");
    EXPECT_EQ(syncScheduleFromTemplate(running), (Json{{"changed", false}, {"startedAt", 1700000000000}}));
}

} // namespace
} // namespace movara::backend::test_support
