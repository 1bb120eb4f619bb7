#include "components/pages/workout-page/exercise-actions/initial-progression-selection.view-model.h"

#include "app/players/player-fixture.h"
#include "support/english-record-texts.h"

#include "players/player-state.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

class InitialProgressionTest : public PlayerTest {
protected:
    InitialProgressionTest() { prefer("PLAY_GET_READY", false); }

    BaseExercisePlayer &playerOf(const std::string &exercise)
    {
        makePlayer(workoutOf({BaseExerciseWorkout::fromJson(Json::parse(exercise))}));
        return base(0);
    }

    test::EnglishRecordTexts texts;
};

struct PromptCase {
    const char *name;
    const char *exercise;
    std::optional<QString> prompt;
};

class InitialProgressionPrompt : public InitialProgressionTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(InitialProgressionPrompt, AsksOnlyWhileALevelIsToBeChosen)
{
    BaseExercisePlayer &p = playerOf(GetParam().exercise);
    EXPECT_EQ(initialProgressionPrompt(p.baseExercise()), GetParam().prompt);
    const InitialProgressionSelectionViewModel card(p, {});
    EXPECT_EQ(card.shown(), GetParam().prompt.has_value());
    EXPECT_EQ(card.summary(), GetParam().prompt.value_or(QString()));
}

INSTANTIATE_TEST_SUITE_P(
    , InitialProgressionPrompt,
    testing::Values(
        PromptCase{"NoProgressions", R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8-12"}, "sets": [{}]})",
                   std::nullopt},
        PromptCase{"EmptyProgressionList",
                   R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8-12"}, "progressions": [], "sets": [{}]})",
                   std::nullopt},
        PromptCase{"OneSelected", R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8-12"},
                   "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"}],
                   "selectedProgressionId": "full", "sets": [{}]})",
                   std::nullopt},
        PromptCase{"NoneSelected", R"({"id": "e", "name": "Push-up",
                   "behavior": {"repRange": "8-12", "intensity": "2", "intensityMetric": "RIR"},
                   "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"}], "sets": [{}]})",
                   QStringLiteral("Choose the hardest Progression you can do for 8-12 Reps. (8-12 Reps @ 2 RIR)")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InitialProgressionTest, SelectRendersThePlayerAgainOnceTheChoiceCloses)
{
    BaseExercisePlayer &p = playerOf(R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "8-12"},
        "progressions": [{"id": "knee", "name": "Knee"}, {"id": "full", "name": "Full"}], "sets": [{}]})");
    QPromise<void> choice;
    int opened = 0;
    InitialProgressionSelectionViewModel card(p, [&](BaseExercisePlayer &player) {
        EXPECT_EQ(&player, &p);
        ++opened;
        choice.start();
        return choice.future();
    });
    QSignalSpy published(&p.playerState(), &PlayerState::stateChanged);
    QSignalSpy changed(&card, &InitialProgressionSelectionViewModel::changed);

    card.select();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(published.count(), 0) << "nothing renders while the choice is open";

    // The choice page stores the level on the exercise before it closes.
    p.baseExercise().selectedProgressionId = "knee";
    choice.finish();
    QCoreApplication::processEvents();
    EXPECT_GE(published.count(), 1);
    EXPECT_GE(changed.count(), 1);
    EXPECT_FALSE(card.shown()) << "the card goes once a level was chosen";
}

} // namespace
