// Each edition shows the program invitation and workout generator texts meant for it, and those groups exist.
#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"
#include "utils/edition-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct EditionGroups {
    MovaraAppId edition;
    const char *programCta;
    const char *workoutGenerator;
};

class EditionTexts : public testing::TestWithParam<EditionGroups> {};

TEST_P(EditionTexts, ChoosesTheGroupsOfTheEditionAndTheyHoldTheirTexts)
{
    const EditionGroups &expected = GetParam();
    const QString cta = programCtaTextGroup(expected.edition);
    const QString generator = workoutGeneratorTextGroup(expected.edition);
    EXPECT_EQ(cta, expected.programCta);
    EXPECT_EQ(generator, QString("app.contentPage.workoutGeneratorTextValues.") + expected.workoutGenerator);

    const TextTree &tree = LocaleSettings::instance().currentTree();
    for (const char *leaf : {".title", ".subtitle", ".cta"})
        EXPECT_TRUE(tree[generator + leaf].has_value()) << leaf;
    if (!cta.isEmpty()) {
        EXPECT_TRUE(tree[cta + ".title"].has_value());
        EXPECT_TRUE(tree[cta + ".cta"].has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(, EditionTexts,
                         testing::Values(EditionGroups{MovaraAppId::MOVARA, "app.programCtaFitness", "other"},
                                         EditionGroups{MovaraAppId::RAVELIN, "app.programCtaCalisthenics", "ravelin"},
                                         EditionGroups{MovaraAppId::QUILLON, "app.programCtaFitness", "other"},
                                         EditionGroups{MovaraAppId::BRISADE, "app.programCtaHandstand", "other"},
                                         EditionGroups{MovaraAppId::HOLMGARD, "app.programCtaFitness", "other"},
                                         EditionGroups{MovaraAppId::VARESCO, "app.programCtaFitness", "other"},
                                         EditionGroups{MovaraAppId::TOLVERN, "app.programCtaMobility", "tolvern"},
                                         EditionGroups{MovaraAppId::TORMUND, "", "other"},
                                         EditionGroups{MovaraAppId::JORY5, "app.programCtaFitness", "other"}),
                         [](const testing::TestParamInfo<EditionGroups> &info) { return editionName(info.param.edition); });

} // namespace
