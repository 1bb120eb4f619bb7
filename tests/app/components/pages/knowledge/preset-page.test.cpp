// The exercise preset page's decisions: its tabs and the selected one, the guide's cards, the arrival at a
// progression, the access gate, the copied links, and what the page shows as its preset loads.
#include "components/pages/knowledge/preset-page-rules.h"
#include "components/pages/knowledge/preset-page.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include "support/event-loop.h"
#include "support/fake-model-services.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::knowledge {
namespace {

using movara::test_support::drainEvents;

ExercisePreset presetOf(const std::string &extra)
{
    return ExercisePreset::fromJson(Json::parse(R"({"id": "p1", "name": "Push-up")" + extra + "}"));
}

std::vector<std::string> tabsOf(const std::string &extra)
{
    return presetPage::tabs(presetOf(extra));
}

struct PresetTabsCase {
    const char *name;
    const char *extra;
    std::vector<std::string> tabs;
    bool formCueCard;
};

class PresetTabs : public testing::TestWithParam<PresetTabsCase> {};

TEST_P(PresetTabs, FollowTheContent)
{
    test::FakeModelServices services;
    const auto &c = GetParam();
    EXPECT_EQ(tabsOf(c.extra), c.tabs);
    EXPECT_EQ(presetPage::showsFormCueCard(presetOf(c.extra)), c.formCueCard);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetTabs,
    testing::Values(
        PresetTabsCase{"guide only, form cues stay in it", R"(, "guideMd": "# Setup", "formCues": "Brace")", {"instructions"}, false},
        PresetTabsCase{"cues only: the card above the tabs", R"(, "formCues": "Brace")", {}, true},
        PresetTabsCase{"tutor sections", R"(, "tutor": {"id": "t", "infoItems": [{"title": "A"}]})", {"instructions"}, false},
        PresetTabsCase{"empty tutor sections", R"(, "tutor": {"id": "t", "infoItems": []})", {}, false},
        PresetTabsCase{"every tab, in order",
                       R"(, "relatedPresetIds": ["r"], "commonMistakes": [{"id": "m1", "title": "Sag"}], "guideMd": "x",
                           "progressions": [{"id": "l1", "name": "Knee"}])",
                       {"instructions", "progressions", "commonMistakes", "relatedExercises"}, false}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(PresetPageRules, SelectedTabIsHeldInsideTheTabs)
{
    EXPECT_EQ(presetPage::clampedTab(3, 2), 1) << "an index beyond the end after a reload selects the last tab";
    EXPECT_EQ(presetPage::clampedTab(-1, 3), 0) << "no Progressions tab to jump to: the first";
    EXPECT_EQ(presetPage::clampedTab(1, 4), 1);
    EXPECT_EQ(presetPage::clampedTab(2, 0), 0);
}

TEST(PresetPageRules, GuideSplitsAtHeadingLinesOnly)
{
    const std::string guide = "  Start tall.\n\n# Setup\nFeet apart\n#x is no heading\n## Cues\nBrace\n  ";
    EXPECT_EQ(presetPage::guideCards(guide),
              (std::vector<std::string>{"Start tall.", "# Setup\nFeet apart\n#x is no heading", "## Cues\nBrace"}));
    EXPECT_EQ(presetPage::guideCards("# Only\ntext"), std::vector<std::string>{"# Only\ntext"});
    EXPECT_TRUE(presetPage::guideCards(" \n ").empty());
    EXPECT_EQ(presetPage::guideCards("a #b\n#\tTabbed"), (std::vector<std::string>{"a #b", "#\tTabbed"}));
}

TEST(PresetPageRules, ProgressionJumpFindsTabAndCard)
{
    test::FakeModelServices services;
    const auto preset = presetOf(R"(, "guideMd": "g", "progressions": [{"id": "l1", "name": "A"}, {"id": "l2", "name": "B"}])");
    EXPECT_EQ(presetPage::progressionJump(&preset, "l2"), (presetPage::ProgressionJump{1, 1}));
    EXPECT_EQ(presetPage::progressionJump(&preset, "unknown"), (presetPage::ProgressionJump{1, -1}))
        << "an unknown id scrolls to the item just above the tab content";
    const auto flat = presetOf(R"(, "guideMd": "g")");
    EXPECT_EQ(presetPage::progressionJump(&flat, "l1"), (presetPage::ProgressionJump{-1, -1}));
    EXPECT_EQ(presetPage::progressionJump(nullptr, "l1"), (presetPage::ProgressionJump{-1, 0}));
}

TEST(PresetPageRules, AccessGateSparesThePlaceholder)
{
    test::FakeModelServices services;
    services.user = "stranger";
    const auto foreign = presetOf(R"(, "availability": "private", "createdBy": "owner", "organizationId": "o2")");
    EXPECT_TRUE(presetPage::isAccessGated(&foreign));
    auto placeholder = ExercisePreset::skeleton();
    placeholder.availability = "private";
    EXPECT_FALSE(presetPage::isAccessGated(&placeholder));
    EXPECT_FALSE(presetPage::isAccessGated(nullptr));
    services.user = "owner";
    EXPECT_FALSE(presetPage::isAccessGated(&foreign));
}

struct PresetLinkCase {
    const char *name;
    std::string presetId;
    std::string key;
    std::optional<std::string> sectionId, sectionTitle;
    const char *link;
};

class PresetLinks : public testing::TestWithParam<PresetLinkCase> {};

TEST_P(PresetLinks, AreEncoded)
{
    const auto &c = GetParam();
    EXPECT_EQ(presetPage::link("https://app.test", c.presetId, c.key, c.sectionId, c.sectionTitle).toStdString(), c.link);
}

INSTANTIATE_TEST_SUITE_P(
    , PresetLinks,
    testing::Values(PresetLinkCase{"page", "p1", "", {}, {}, "https://app.test/content/exercises/p1"},
                    PresetLinkCase{"progression", "p1", "progression", "l 2&x=1", "Knee", 
                                   "https://app.test/content/exercises/p1?progression=l%202%26x%3D1"},
                    PresetLinkCase{"section by id", "p/1", "section", "s#1", {}, "https://app.test/content/exercises/p%2F1?section=s%231"},
                    PresetLinkCase{"section by title", "p1", "section", {}, "Hand position ü",
                                   "https://app.test/content/exercises/p1?title=Handposition%C3%BC"}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PresetPageRules, ProgressionTextPrefersTheDescription)
{
    test::FakeModelServices services;
    const auto described = presetOf(R"(, "description": "Slow", "formCues": "# Cues\nBrace")");
    EXPECT_EQ(presetPage::progressionText(described)->text, "Slow");
    const auto cued = presetOf(R"(, "formCues": "# Cues\nBrace")");
    EXPECT_EQ(presetPage::progressionText(cued)->text, "Brace");
    EXPECT_TRUE(presetPage::progressionText(cued)->fromFormCues);
    EXPECT_FALSE(presetPage::progressionText(presetOf("")));
}

/// The page over presets answered from a table; ids without an entry are answered with none, and
/// "pending" never answers.
struct PresetPageFixture {
    test::FakeModelServices model;
    std::map<std::string, std::string> presets;
    std::vector<std::string> asked;
    std::vector<QString> copied;
    std::vector<std::string> severe;
    std::vector<std::function<void()>> timers;
    int editorOpened = 0;
    int notSignedIn = 0;
    std::vector<std::string> statistics;
    bool signedIn = true;
    std::shared_ptr<QPromise<void>> editorClosed;
    /// The reads that never answer, kept open.
    std::vector<std::shared_ptr<QPromise<std::shared_ptr<ExercisePreset>>>> pending;

    PresetPageServices services()
    {
        PresetPageServices s;
        s.getPreset = [this](const std::string &id) {
            asked.push_back(id);
            if (id == "pending") {
                pending.push_back(std::make_shared<QPromise<std::shared_ptr<ExercisePreset>>>());
                pending.back()->start();
                return pending.back()->future();
            }
            const auto found = presets.find(id);
            return QtFuture::makeReadyFuture(found == presets.end() ? std::shared_ptr<ExercisePreset>()
                                                                     : std::make_shared<ExercisePreset>(presetOf(found->second)));
        };
        s.webUrl = [] { return QStringLiteral("https://app.test"); };
        s.copyToClipboard = [this](const QString &text) { copied.push_back(text); };
        s.signedIn = [this] { return signedIn; };
        s.showNotSignedIn = [this] { ++notSignedIn; };
        s.openStatistics = [this](const std::string &id, std::shared_ptr<const ExercisePreset>) { statistics.push_back(id); };
        s.openEditor = [this](std::shared_ptr<const ExercisePreset>, const std::string &) {
            ++editorOpened;
            editorClosed = std::make_shared<QPromise<void>>();
            editorClosed->start();
            return editorClosed->future();
        };
        s.singleShot = [this](std::chrono::milliseconds, std::function<void()> callback) { timers.push_back(std::move(callback)); };
        s.logSevere = [this](const std::string &message) { severe.push_back(message); };
        return s;
    }

    std::unique_ptr<PresetPageViewModel> open(PresetPageArgs args)
    {
        auto page = std::make_unique<PresetPageViewModel>(std::move(args), services());
        drainEvents();
        return page;
    }
};

QStringList presetItemKinds(const PresetPageViewModel &page)
{
    QStringList kinds;
    for (const QVariant &item : page.pageItems())
        kinds.append(item.toMap().value("kind").toString());
    return kinds;
}

TEST(PresetPage, LoadsByIdAndShowsNotFoundWithoutAPreset)
{
    PresetPageFixture f;
    f.presets["p1"] = R"(, "formCues": "Brace")";
    const auto page = f.open({.presetId = "p1"});
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->title(), "Push-up");
    EXPECT_EQ(presetItemKinds(*page), (QStringList{"header", "formCues", "spacer"}))
        << "cues and nothing else: the card and the spacer";

    const auto missing = f.open({.presetId = "gone"});
    EXPECT_TRUE(missing->notFound());
    EXPECT_EQ(missing->title(), "Exercise not found");

    const auto none = f.open({});
    EXPECT_TRUE(none->notFound());
    ASSERT_FALSE(f.severe.empty());
    EXPECT_NE(f.severe.back().find("No preset or presetId provided"), std::string::npos);
}

TEST(PresetPage, ShowsTheGivenPresetAtOnceThenTheFullOne)
{
    PresetPageFixture f;
    auto given = std::make_shared<ExercisePreset>(presetOf(R"(, "guideMd": "x")"));
    given->id = "pending";
    const auto page = std::make_unique<PresetPageViewModel>(PresetPageArgs{.preset = given, .presetId = "other"}, f.services());
    drainEvents();
    EXPECT_TRUE(page->loaded()) << "the given exercise shows before the full one arrives";
    EXPECT_EQ(f.asked, std::vector<std::string>{"pending"}) << "the given exercise's own id is loaded";
    EXPECT_EQ(presetItemKinds(*page), (QStringList{"header", "guide", "spacer"}));
}

TEST(PresetPage, TwoTabsShowTheSelectorAndAReloadClampsTheSelection)
{
    PresetPageFixture f;
    test::FakeModelServices &model = f.model;
    model.user = "owner";
    f.presets["p1"] = R"(, "createdBy": "owner", "guideMd": "x", "commonMistakes": [{"id": "m1", "title": "Sag"}],
                         "progressions": [{"id": "l1", "name": "Knee"}])";
    const auto page = f.open({.presetId = "p1"});
    EXPECT_EQ(page->tabs().size(), 3);
    EXPECT_EQ(presetItemKinds(*page).mid(0, 3), (QStringList{"header", "tabSelector", "guide"}));
    EXPECT_EQ(page->itemsBeforeTab(), 2);
    page->selectTab(2);
    EXPECT_EQ(page->selectedTabKey(), "commonMistakes");

    // The editor saves the preset without mistakes and progressions: the last tab left is selected.
    f.presets["p1"] = R"(, "createdBy": "owner", "guideMd": "x", "relatedPresetIds": ["r1"])";
    ASSERT_TRUE(page->canEdit());
    page->choose("edit");
    f.editorClosed->finish();
    drainEvents();
    EXPECT_EQ(f.editorOpened, 1);
    EXPECT_EQ(page->selectedTab(), 1);
    EXPECT_EQ(page->selectedTabKey(), "relatedExercises");
    EXPECT_EQ(presetItemKinds(*page), (QStringList{"header", "tabSelector", "relatedLabel", "related", "spacer"}));
}

TEST(PresetPage, ArrivingAtAProgressionSelectsItsTabAndCard)
{
    PresetPageFixture f;
    f.presets["p1"] = R"(, "parentPresetId": "parent", "guideMd": "x",
                         "progressions": [{"id": "l1", "name": "Knee"}, {"id": "l2", "name": "Wall"}])";
    f.presets["parent"] = "";
    const auto page = f.open({.presetId = "p1", .startProgressionId = "l2"});
    std::vector<int> scrolled;
    QObject::connect(page.get(), &PresetPageViewModel::goToRequested, [&](int index) { scrolled.push_back(index); });
    ASSERT_EQ(f.timers.size(), 1u) << "the jump waits for the page to be drawn";
    f.timers.front()();
    EXPECT_EQ(page->selectedTabKey(), "progressions");
    // Header, parent and tab selector stand above the cards.
    EXPECT_EQ(scrolled, std::vector<int>{3 + 1});

    const auto unknown = f.open({.presetId = "p1", .startProgressionId = "nope"});
    QObject::connect(unknown.get(), &PresetPageViewModel::goToRequested, [&](int index) { scrolled.push_back(index); });
    f.timers.back()();
    EXPECT_EQ(scrolled.back(), 3 - 1) << "the item just above the tab content";
}

TEST(PresetPage, GatedPresetKeepsOnlyLinkAndStatisticsInItsMenu)
{
    PresetPageFixture f;
    f.model.user = "stranger";
    f.model.coach = true;
    f.model.organization = "o1";
    f.presets["p1"] = R"(, "presetId": "cat-1", "availability": "private", "createdBy": "owner", "organizationId": "o2", "guideMd": "x")";
    const auto page = f.open({.presetId = "p1"});
    EXPECT_TRUE(page->accessGated());
    EXPECT_EQ(page->title(), "Push-up");
    EXPECT_TRUE(page->pageItems().isEmpty());
    QStringList values;
    for (const QVariant &entry : page->menu())
        values.append(entry.toMap().value("value").toString());
    EXPECT_EQ(values, (QStringList{"copyUrl", "stats"}));

    page->choose("copyUrl");
    EXPECT_EQ(f.copied, std::vector<QString>{"https://app.test/content/exercises/cat-1"});
    page->choose("stats");
    EXPECT_EQ(f.statistics, std::vector<std::string>{"cat-1"});
    f.signedIn = false;
    page->choose("stats");
    EXPECT_EQ(f.notSignedIn, 1) << "without a signed-in user the not-signed-in dialog opens instead";
    EXPECT_EQ(f.statistics.size(), 1u);

    const auto loading = std::make_unique<PresetPageViewModel>(PresetPageArgs{.presetId = "pending"}, f.services());
    EXPECT_TRUE(loading->isSkeleton());
    EXPECT_FALSE(loading->accessGated()) << "the placeholder is never gated";
}

TEST(PresetPage, RelatedPresetsWaitForTheirAnswer)
{
    PresetPageFixture f;
    f.presets["p1"] = R"(, "relatedPresetIds": ["r1", "pending"])";
    f.presets["r1"] = "";
    const auto page = f.open({.presetId = "p1"});
    const QVariantList items = page->pageItems();
    ASSERT_EQ(presetItemKinds(*page), (QStringList{"header", "relatedLabel", "related", "related", "spacer"}));
    EXPECT_TRUE(items[2].toMap().value("ready").toBool());
    EXPECT_FALSE(items[3].toMap().value("ready").toBool()) << "the loading card stays until an answer comes";
    EXPECT_EQ(page->bottomSpacerHeight(), PresetPageViewModel::kSpacerHeight) << "no workout runs";
}

} // namespace
} // namespace movara::knowledge
