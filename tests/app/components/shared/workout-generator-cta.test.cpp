#include "components/shared/cards/workout-generator-cta.view-model.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct CtaCase {
    MovaraAppId edition;
    const char *title;
    const char *subtitle;
    const char *callToAction;
};

const char *const kGenericSubtitle = "Get a personalized standalone workout that is not part of a comprehensive program. "
                                     "Select your workout goals, duration and equipment.";

class WorkoutGeneratorCta : public ::testing::TestWithParam<CtaCase> {
protected:
    test::EnglishRecordTexts texts;
};

} // namespace

TEST_P(WorkoutGeneratorCta, ReadsTheEditionsTextsAndOpensTheGenerator)
{
    int opened = 0;
    const WorkoutGeneratorCtaViewModel card({.edition = GetParam().edition, .openGenerator = [&opened] { ++opened; }});
    EXPECT_EQ(card.title().toStdString(), GetParam().title);
    EXPECT_EQ(card.subtitle().toStdString(), GetParam().subtitle);
    EXPECT_EQ(card.callToAction().toStdString(), GetParam().callToAction);
    card.open();
    EXPECT_EQ(opened, 1);
}

INSTANTIATE_TEST_SUITE_P(
    , WorkoutGeneratorCta,
    ::testing::Values(
        CtaCase{MovaraAppId::TOLVERN, "Create Individual Mobility Session",
                "Get a personalized standalone mobility session that is not part of a comprehensive program. Select "
                "what you want to train and how long it should take.",
                "Generate Mobility Session"},
        CtaCase{MovaraAppId::RAVELIN, "Create Individual Workout", kGenericSubtitle, "Generate Individual Workout"},
        CtaCase{MovaraAppId::MOVARA, "Create Individual Workout", kGenericSubtitle, "Generate Individual Workout"},
        CtaCase{MovaraAppId::HOLMGARD, "Create Individual Workout", kGenericSubtitle, "Generate Individual Workout"}));
