// The distance sensor's part of an exercise page over a running workout on virtual time.
#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-tavik.page.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-distance-chart.geometry.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-painted.item.h"
#include "components/pages/workout-page/workout-page.services.h"
#include "utils/progressive-overload-assistant.h"

#include "app/blocs/tavik-detection.h"
#include "support/event-loop.h"
#include "support/fake-distance-sensor-link.h"

using namespace movara;
using namespace movara::test_support;

namespace {

TEST(TavikPageRulesTest, ChartTypesAndTheWeightLine)
{
    EXPECT_EQ(tavikContentFor(0), TavikContent::repBarChart);
    EXPECT_EQ(tavikContentFor(1), TavikContent::distanceChart);
    EXPECT_EQ(tavikContentFor(2), TavikContent::coinGame);
    EXPECT_EQ(tavikContentFor(7), TavikContent::empty);
    EXPECT_EQ(tavikContentFor(-1), TavikContent::empty);

    EXPECT_EQ(tavikWeightLine(std::nullopt, std::nullopt), "");
    EXPECT_EQ(tavikWeightLine(std::nullopt, 20.0), "- kg selected");
    EXPECT_EQ(tavikWeightLine(20, 20.0), "");
    EXPECT_EQ(tavikWeightLine(30, 20.0), "30 kg selected");
    EXPECT_EQ(tavikWeightLine(30, std::nullopt), "30 kg selected");
}

class TavikPageTest : public TavikDetectionTest {
protected:
    BaseExercisePlayerTavikPageViewModel::Services services()
    {
        return {.tavik = &tavik,
                .sensor = &sensor,
                .frequency = [this] { return frequency; },
                .samplesReceived = [this] { return samples; },
                .settings = &settings,
                .preferences = &preferences,
                .openCalibration = [this] { ++calibrations; }};
    }
    std::unique_ptr<ExercisePlayerPageViewModel> pageOf(BaseExercisePlayer &player)
    {
        WorkoutPageServices wired;
        wired.settings = &settings;
        wired.ticks = [this] { return std::make_unique<VirtualTickSource>(clock); };
        wired.tavik = services();
        wired.actions.swapExercise = [this](BaseExercisePlayer &swapped) { swaps.push_back(&swapped); };
        wired.actions.openStatistics = [this](BaseExercisePlayer &shown) { statistics.push_back(&shown); };
        wired.openWorkoutSettings = [this] {
            ++settingsOpened;
            return QtFuture::makeReadyFuture();
        };
        return makeExercisePlayerPage(player, wired);
    }
    void feedCounted(const std::vector<int> &distances)
    {
        for (int d : distances) {
            ++samples;
            tick();
            tavik.updateDistance(double(d + 100));
        }
    }

    FakeDistanceSensorLink sensor;
    uint64_t samples = 0;
    int calibrations = 0;
    std::vector<BaseExercisePlayer *> swaps;
    std::vector<BaseExercisePlayer *> statistics;
    int settingsOpened = 0;
};

TEST_F(TavikPageTest, TheChartSettingChoosesTheContentAndTheDialogMarksIt)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    BaseExercisePlayerTavikPageViewModel *tavikPage = page->tavik();
    ASSERT_NE(tavikPage, nullptr);
    const std::vector<std::pair<int, const char *>> cases = {
        {0, "repBarChart"}, {1, "distanceChart"}, {2, "coinGame"}, {7, "empty"}};
    for (const auto &[value, content] : cases) {
        int announced = 0;
        QObject::connect(&base(0).playerState(), &PlayerState::stateChanged, [&](bool) { ++announced; });
        tavikPage->chooseChartType(value);
        EXPECT_EQ(settings.tavikChartTypeSelection(), value);
        EXPECT_EQ(tavikPage->content(), content);
        EXPECT_GE(announced, 1) << "the page rebuilds, also for the type already chosen";
        const QVariantList options = tavikPage->dialogContent().value("options").toList();
        ASSERT_EQ(options.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(options[i].toMap().value("selected").toBool(), i == value) << value << " " << i;
    }
    EXPECT_EQ(tavikPage->dialogContent().value("options").toList()[0].toMap().value("text"), "Repetition Timings");
}

TEST_F(TavikPageTest, TheDialogOffersDisconnectAndCalibrateOnlyWhileConnected)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    BaseExercisePlayerTavikPageViewModel *tavikPage = page->tavik();
    EXPECT_TRUE(tavikPage->dialogContent().value("showsSensorRows").toBool());
    EXPECT_EQ(tavikPage->dialogContent().value("disconnectText").toString(), "Disconnect");
    EXPECT_EQ(tavikPage->dialogContent().value("calibrateText").toString(), "Calibrate");
    tavikPage->openCalibration();
    EXPECT_EQ(calibrations, 1);
    int connectionNotes = 0;
    QObject::connect(tavikPage, &BaseExercisePlayerTavikPageViewModel::connectionChanged, [&] { ++connectionNotes; });
    tavikPage->disconnectSensor();
    EXPECT_EQ(sensor.disconnects, 1);
    EXPECT_EQ(connectionNotes, 1);
    EXPECT_EQ(tavikPage->connection(), "disconnected");
    EXPECT_FALSE(tavikPage->dialogContent().value("showsSensorRows").toBool());
    tavikPage->connectSensor();
    EXPECT_EQ(sensor.connects, 1);
    sensor.set(DistanceSensorLink::State::connecting);
    EXPECT_EQ(tavikPage->connection(), "connecting");
}

TEST_F(TavikPageTest, AConnectionThatFindsNoSensorSaysWhyUntilTheNextAttempt)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    BaseExercisePlayerTavikPageViewModel *tavikPage = page->tavik();
    sensor.set(DistanceSensorLink::State::disconnected);
    sensor.error = "Movara Tavik not found. Make sure the device is powered on.";
    tavikPage->connectSensor();
    drainEventChains();
    EXPECT_EQ(tavikPage->connection(), "disconnected");
    EXPECT_EQ(tavikPage->connectionError(), "Movara Tavik not found. Make sure the device is powered on.");

    // The next attempt clears the reason as it starts; one that connects leaves none.
    sensor.error.reset();
    sensor.current = DistanceSensorLink::State::connected;
    tavikPage->connectSensor();
    drainEventChains();
    EXPECT_EQ(tavikPage->connectionError(), "");
}

TEST_F(TavikPageTest, TheCameraPageKnowsTheCurrentExerciseAndStartsAnother)
{
    run(workoutOf({pulldown(), pulldown()}));
    waitFor(settings.setRecordForm(true));
    auto first = pageOf(base(0));
    auto second = pageOf(base(1));
    EXPECT_EQ(first->videoArea(), "camera");
    EXPECT_TRUE(first->isCurrentPlayer());
    EXPECT_FALSE(second->isCurrentPlayer()) << "the other exercise offers \"Start this exercise\"";
    int firstNotes = 0, secondNotes = 0;
    QObject::connect(first.get(), &ExercisePlayerPageViewModel::isCurrentPlayerChanged, [&] { ++firstNotes; });
    QObject::connect(second.get(), &ExercisePlayerPageViewModel::isCurrentPlayerChanged, [&] { ++secondNotes; });

    second->startThisExercise();
    EXPECT_EQ(player->currentBasePlayer(), &base(1));
    EXPECT_FALSE(first->isCurrentPlayer());
    EXPECT_TRUE(second->isCurrentPlayer());
    EXPECT_EQ(firstNotes, 1);
    EXPECT_EQ(secondNotes, 1);
    // Pressed again on the exercise already current: the workout stays where it is.
    second->startThisExercise();
    EXPECT_EQ(player->currentBasePlayer(), &base(1));
    EXPECT_EQ(secondNotes, 1);
}

TEST_F(TavikPageTest, APageWithoutACurrentSetOrAssistantHasNoHintsCard)
{
    run(workoutOf({pulldown(0)}));
    auto page = pageOf(base(0));
    ASSERT_EQ(exercise(0).getCurrentSet(), nullptr);
    EXPECT_EQ(page->hintsRow(), -1);
    EXPECT_EQ(page->layoutFor(1499), "tablet");
    EXPECT_EQ(page->layoutFor(1500), "tablet");
    EXPECT_EQ(page->layoutFor(1501), "desktop");
}

TEST_F(TavikPageTest, TheHintsCardFollowsTheCurrentSetOnlyWhileTheExerciseHasAnAssistant)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    ASSERT_NE(base(0).overloadAssistant, nullptr);
    ASSERT_NE(exercise(0).getCurrentSet(), nullptr);
    EXPECT_EQ(page->hintsRow(), 0);
    base(0).startSet(1);
    ASSERT_EQ(base(0).currentSetIndex(), 1);
    EXPECT_EQ(page->hintsRow(), 1);

    base(0).overloadAssistant.reset();
    EXPECT_EQ(page->hintsRow(), -1) << "no assistant, no hints card, also with a current set";
}

TEST_F(TavikPageTest, TheOptionsBlockActsOnThePagesExerciseAndTheWatchColumnStaysEmptyWithoutAWatch)
{
    run(workoutOf({pulldown(), pulldown()}));
    auto page = pageOf(base(1));
    BelowExercisePlayerOptionsViewModel *options = page->tavik()->belowOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->parent(), page->tavik());
    options->swap();
    options->openStatistics();
    EXPECT_EQ(swaps, std::vector<BaseExercisePlayer *>{&base(1)});
    EXPECT_EQ(statistics, std::vector<BaseExercisePlayer *>{&base(1)});
    const int builds = options->builds();
    options->settingsButton()->open();
    drainEvents();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(options->builds(), builds + 1) << "leaving the settings rebuilds the block";

    EXPECT_EQ(page->tavik()->heartRateText(), "");
    EXPECT_EQ(page->tavik()->caloriesText(), "");
}

TEST_F(TavikPageTest, AFiveRepetitionSetFillsTheBarsAndTheDistanceChartFollowsPastAThousandSamples)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    BaseExercisePlayerTavikPageViewModel *tavikPage = page->tavik();
    EXPECT_FALSE(tavikPage->showsBars());
    EXPECT_EQ(tavikPage->distanceState(), "empty");

    feedCounted(hold(0, 20));
    for (int rep = 0; rep < 5; ++rep)
        feedCounted(repetition(300));
    ASSERT_TRUE(tavik.isExercising());
    EXPECT_TRUE(tavikPage->showsBars());
    EXPECT_EQ(tavikPage->repStatistics().size(), 5u);
    EXPECT_EQ(tavikPage->distanceState(), "chart");

    TavikRepBarChartItem bars;
    bars.setSize(QSizeF(600, 300));
    bars.setSource(tavikPage);
    bars.frame(nowMs);
    EXPECT_GE(bars.currentLayout().bars.size(), 5u);

    // Past the thousand samples a set keeps, every new sample still reaches the chart.
    while (tavikPage->distanceSamples().size() < 1000)
        feedCounted(repetition(300));
    const uint64_t counter = tavikPage->sampleCounter();
    const auto before = tavikDistanceChart(tavikPage->distanceSamples(), frequency);
    feedCounted({137});
    const auto after = tavikDistanceChart(tavikPage->distanceSamples(), frequency);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(tavikPage->distanceSamples().size(), 1000u);
    EXPECT_GT(tavikPage->sampleCounter(), counter);
    EXPECT_NE(before->points, after->points);

    frequency = 0;
    EXPECT_EQ(tavikPage->distanceState(), "waiting");
}

TEST_F(TavikPageTest, TheGameStoresBothSettingsWhenOneFieldIsRefused)
{
    run(workoutOf({pulldown()}));
    auto page = pageOf(base(0));
    preferences.values[TavikCoinGame::kMaxDistanceKey] = 0.0;
    TavikCoinGameItem game;
    game.setSource(page->tavik());
    drainEvents();
    // A stored 0 is ignored.
    EXPECT_EQ(game.game().maxDistance(), 100);
    const QString message = game.applySettings("-5", "150");
    drainEvents();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(std::get<double>(preferences.values.at(TavikCoinGame::kMaxDistanceKey)), 100);
    EXPECT_EQ(std::get<double>(preferences.values.at(TavikCoinGame::kWaveSpeedKey)), 150);
}

} // namespace
