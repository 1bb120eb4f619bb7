#include "blocs/ml-rep-catalog.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/ml-rep-fixtures.h"
#include "support/virtual-single-shots.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

Json specJson(const std::string &key, const std::function<void(Json &)> &change = {})
{
    Json json = squatSpecJson();
    json["exerciseKey"] = key;
    if (change)
        change(json);
    return json;
}

class CatalogTest : public testing::Test {
protected:
    CatalogTest()
    {
        QObject::connect(&catalog, &MlRepCatalog::changed, [this] { ++notified; });
    }

    /// The next call answers with this (a map, or anything else).
    void answer(Json value) { answers.push_back(std::move(value)); }

    QFuture<Json> call(const Json &request)
    {
        requests.push_back(request);
        if (holdCalls) {
            held.push_back(std::make_shared<QPromise<Json>>());
            held.back()->start();
            return held.back()->future();
        }
        if (answers.empty())
            return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("unavailable")));
        Json next = answers.front();
        answers.pop_front();
        return QtFuture::makeReadyFuture(next);
    }

    Json stored() const
    {
        const auto found = preferences.values.find(MlRepCatalog::kPreferencesKey);
        return found == preferences.values.end() ? Json() : Json::parse(std::get<std::string>(found->second));
    }

    ExercisePreset exercise(const std::string &id, std::optional<std::string> ability) const
    {
        ExercisePreset preset;
        preset.id = id;
        preset.mainAbility = std::move(ability);
        return preset;
    }
    std::optional<std::string> routedTo(const std::string &id, std::optional<std::string> ability = std::nullopt)
    {
        const MlRepModelSpec *spec = catalog.specForPreset(id, exercise(id, std::move(ability)));
        return spec ? std::optional<std::string>(spec->exerciseKey) : std::nullopt;
    }

    FakePreferences preferences;
    VirtualSingleShots shots;
    std::deque<Json> answers;
    std::vector<Json> requests;
    bool holdCalls = false;
    std::vector<std::shared_ptr<QPromise<Json>>> held;
    MlRepCatalog catalog{MlRepCatalog::Services{
        preferences, [this](const Json &request) { return call(request); }, shots.singleShot()}};
    int notified = 0;
};

TEST_F(CatalogTest, ARefreshReplacesTheContentAndStoresIt)
{
    answer(Json{{"models", Json::array({specJson("squat"), specJson("lunge", [](Json &j) { j["isEnabled"] = false; }),
                                        Json{{"exerciseKey", "broken"}}})},
                {"routes", Json{{"ex-1", "squat"}, {"ex-2", ""}, {"ex-3", 7}}}});
    waitFor(catalog.refresh());
    EXPECT_EQ(requests, (std::vector<Json>{Json{{"appVersion", ""}}}));
    ASSERT_EQ(catalog.entries().size(), 1u);
    EXPECT_EQ(catalog.entries()[0].exerciseKey, "squat");
    EXPECT_EQ(catalog.routes(), (std::vector<std::pair<std::string, std::string>>{{"ex-1", "squat"}}));
    EXPECT_EQ(stored()["models"].size(), 1u);
    EXPECT_EQ(stored()["routes"], (Json{{"ex-1", "squat"}}));
    EXPECT_EQ(notified, 1);

    answer(Json{{"models", Json::array()}, {"routes", Json::object()}});
    waitFor(catalog.refresh());
    EXPECT_TRUE(catalog.entries().empty());
    EXPECT_TRUE(catalog.routes().empty());
    EXPECT_EQ(stored(), (Json{{"models", Json::array()}, {"routes", Json::object()}}));
}

TEST_F(CatalogTest, TheStoredCopyKeepsWhatTheServerWouldDrop)
{
    preferences.values[MlRepCatalog::kPreferencesKey] =
        Json{{"models", Json::array({specJson("lunge", [](Json &j) { j["isEnabled"] = false; }), Json::array()})},
             {"routes", Json{{"ex-2", ""}, {"ex-1", "lunge"}}}}
            .dump();
    waitFor(catalog.bootstrap());
    ASSERT_EQ(catalog.entries().size(), 1u);
    EXPECT_FALSE(catalog.entries()[0].isEnabled);
    EXPECT_EQ(catalog.routes(), (std::vector<std::pair<std::string, std::string>>{{"ex-2", ""}, {"ex-1", "lunge"}}));
    EXPECT_EQ(routedTo("ex-2"), std::nullopt);
    EXPECT_EQ(routedTo("ex-1"), "lunge");
    // The refresh started by the bootstrap failed (nobody answered): the loaded content stays.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(catalog.entries().size(), 1u);
    EXPECT_EQ(notified, 2);
}

struct FailedAnswer {
    const char *name;
    std::optional<Json> answer;
};

class CatalogFailures : public CatalogTest, public testing::WithParamInterface<FailedAnswer> {};

TEST_P(CatalogFailures, KeepTheLastContent)
{
    answer(Json{{"models", Json::array({specJson("squat")})}});
    waitFor(catalog.refresh());
    if (GetParam().answer)
        answer(*GetParam().answer);
    waitFor(catalog.refresh());
    ASSERT_EQ(catalog.entries().size(), 1u);
    EXPECT_EQ(stored()["models"].size(), 1u);
    EXPECT_EQ(notified, 2);
}

INSTANTIATE_TEST_SUITE_P(, CatalogFailures,
                         testing::Values(FailedAnswer{"NotAMap", Json::array({specJson("lunge")})},
                                         FailedAnswer{"ModelsNotAList", Json{{"models", "squat"}}},
                                         FailedAnswer{"TransportError", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogTest, ARefreshGivesUpAfterThirtySecondsOfVirtualTime)
{
    answer(Json{{"models", Json::array({specJson("squat")})}});
    waitFor(catalog.refresh());
    holdCalls = true;
    QFuture<void> refresh = catalog.refresh();
    shots.advance(std::chrono::milliseconds(29'999));
    drainEvents();
    EXPECT_FALSE(refresh.isFinished());
    shots.advance(std::chrono::milliseconds(1));
    drainEvents();
    EXPECT_TRUE(refresh.isFinished());
    EXPECT_FALSE(catalog.isRefreshing());
    // A late answer changes nothing.
    held[0]->addResult(Json{{"models", Json::array()}});
    held[0]->finish();
    drainEvents();
    EXPECT_EQ(catalog.entries().size(), 1u);
}

TEST_F(CatalogTest, OverlappingRefreshesShareOneRequest)
{
    holdCalls = true;
    QFuture<void> first = catalog.refresh();
    QFuture<void> second = catalog.refresh();
    EXPECT_EQ(requests.size(), 1u);
    held[0]->addResult(Json{{"models", Json::array({specJson("squat")})}});
    held[0]->finish();
    drainEvents();
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
    catalog.refresh();
    EXPECT_EQ(requests.size(), 2u);
}

struct RouteCase {
    const char *name;
    std::string id;
    std::optional<std::string> ability;
    std::optional<std::string> expected;
};

class CatalogRoutes : public CatalogTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(CatalogRoutes, RouteByIdThenByAbility)
{
    catalog.applyServerCatalog({MlRepModelSpec::fromJson(specJson("squat")), MlRepModelSpec::fromJson(specJson("lunge"))},
                               {{"ex-off", "__disabled__"}, {"ex-lunge", "lunge"}, {"ex-gone", "deadlift"},
                                {"squat", "squat"}, {"core", "lunge"}, {"hinge", "__disabled__"}});
    EXPECT_EQ(routedTo(GetParam().id, GetParam().ability), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , CatalogRoutes,
    testing::Values(RouteCase{"ById", "ex-lunge", "squat", "lunge"},
                    RouteCase{"DisabledWinsOverAbility", "ex-off", "squat", std::nullopt},
                    RouteCase{"MissingSpecFallsToAbility", "ex-gone", "squat", "squat"},
                    RouteCase{"AbilityAfterLastUnderscore", "ex-x", "lower_legs_squat", "squat"},
                    RouteCase{"AbilityWithoutUnderscoreWhole", "ex-x", "core", "lunge"},
                    RouteCase{"DisabledAbility", "ex-x", "hinge", std::nullopt},
                    RouteCase{"NoRoute", "ex-x", std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
