// The knowledge pages over fed lectures: the content builder's items and positions, copied links, the
// lecture table's cells and paging, the editor's layout, and the bulk page's texts.
#include "blocs/bulk-lecture-creation.state.h"
#include "components/pages/knowledge/bulk-lecture-ai-creation-page.view-model.h"
#include "components/pages/knowledge/coaching-lectures-list-lazy-page.h"
#include "components/pages/knowledge/edit-lecture-page.view-model.h"
#include "components/pages/knowledge/lecture-list-cells.h"
#include "components/pages/knowledge/tutor-content-builder.h"
#include "components/shared/lectures/lecture-media.h"
#include "components/shared/lists/lazy-list.view-model.h"

#include "api/dataconnect/_base.h"
#include "app/auto_router/router-fixture.h"
#include "auto_router/coach-routes.h"
#include "i18n/locale-settings.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara::knowledge {
namespace {

using movara::test_support::drainEvents;

InfoItem knowledgeSection(std::optional<std::string> id, std::optional<std::string> title, std::vector<InfoItem> items = {})
{
    InfoItem item;
    item.id = std::move(id);
    item.title = std::move(title);
    if (!items.empty())
        item.items = std::move(items);
    return item;
}

QStringList contentKinds(const QVariantList &items)
{
    QStringList out;
    for (const QVariant &item : items)
        out.append(item.toMap().value("kind").toString());
    return out;
}

struct ContentBuilderCase {
    const char *name;
    std::function<void(Tutor &)> arrange;
    QStringList kinds;
    int itemsBefore;
};

class ContentBuilderItems : public ::testing::TestWithParam<ContentBuilderCase> {};

TEST_P(ContentBuilderItems, OrdersTheItemsAndCountsThoseBeforeTheFirstSection)
{
    Tutor lecture;
    lecture.id = "l1";
    GetParam().arrange(lecture);
    const TutorContentBuilder builder(lecture, true);
    EXPECT_EQ(contentKinds(builder.buildContentItems()), GetParam().kinds);
    EXPECT_EQ(builder.itemsBeforeInfoItems(), GetParam().itemsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    , ContentBuilderItems,
    ::testing::Values(
        ContentBuilderCase{"bare", [](Tutor &) {}, {"spacer"}, 1},
        ContentBuilderCase{"emptyMedia",
                           [](Tutor &t) {
                               t.attachment = FileAttachment{};
                               t.mediaUrl = "";
                               t.body = "";
                           },
                           {"spacer"}, 1},
        ContentBuilderCase{"mediaAndBody",
                           [](Tutor &t) {
                               t.mediaUrl = "https://cdn.example/v.mp4";
                               t.body = "Text";
                           },
                           {"media", "body", "spacer"}, 3},
        // The stand-in shown while a lecture loads plays nothing, and so asks no host for its video.
        ContentBuilderCase{"placeholderWhileLoading",
                           [](Tutor &t) {
                               t = Tutor::skeleton();
                               t.id = "l1";
                           },
                           {"body", "spacer"}, 2},
        ContentBuilderCase{"oneSectionOneSub",
                           [](Tutor &t) { t.infoItems = std::vector{knowledgeSection("a", "A", {knowledgeSection("a1", "A1")})}; },
                           {"spacer", "section", "section"}, 1},
        ContentBuilderCase{"oneSectionTwoSubs",
                           [](Tutor &t) { t.infoItems = std::vector{knowledgeSection("a", "A", {knowledgeSection("a1", "A1"), knowledgeSection("a2", "A2")})}; },
                           {"spacer", "overview", "section", "section", "section"}, 2},
        ContentBuilderCase{"thirdLevelIgnored",
                           [](Tutor &t) {
                               t.infoItems = std::vector{knowledgeSection("a", "A", {knowledgeSection("a1", "A1", {knowledgeSection("deep", "Deep")})}),
                                                         knowledgeSection("b", "B")};
                           },
                           {"spacer", "overview", "section", "section", "section"}, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContentBuilderMedia, AttachmentFirstThenMediaAddressAndImageWithoutAType)
{
    Tutor lecture;
    lecture.mediaUrl = "https://cdn.example/picture";
    EXPECT_EQ(TutorContentBuilder(lecture).media()->type, "image") << "no type anywhere shows an image";
    FileAttachment file;
    file.fileUrl = "https://cdn.example/clip.mp4";
    file.fileType = "video";
    lecture.attachment = file;
    lecture.mediaType = "image";
    const auto media = TutorContentBuilder(lecture).media();
    EXPECT_EQ(media->url, "https://cdn.example/clip.mp4");
    EXPECT_EQ(media->type, "video");
}

TEST(ContentBuilderOverview, EntriesFollowThePositionsAndLandOnTheirCards)
{
    Tutor lecture;
    lecture.mediaUrl = "https://cdn.example/v.mp4";
    lecture.body = "Body";
    lecture.infoItems = std::vector{knowledgeSection("a", std::nullopt, {knowledgeSection("a1", "A1"), knowledgeSection("a2", "A2", {knowledgeSection("x", "Deep")})}),
                                    knowledgeSection("b", "B")};
    const TutorContentBuilder builder(lecture, true);
    const QVariantList entries = builder.buildOverview();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].toMap()["title"], "Missing");
    EXPECT_EQ(entries[1].toMap()["nested"], true);
    EXPECT_EQ(entries[3].toMap()["title"], "B") << "the third level shifts nothing";
    const QVariantList items = builder.buildContentItems();
    for (int entry = 0; entry < entries.size(); ++entry) {
        // goTo lands on itemsBeforeInfoItems + index + 1.
        const int target = builder.itemsBeforeInfoItems() + entries[entry].toMap()["index"].toInt() + 1;
        EXPECT_EQ(items[target].toMap()["position"], entry) << "entry " << entry;
    }
}

TEST(ContentBuilderLinks, MatchesByIdOrBlankFreeTitleTheLaterWinsAndEncodesTheLink)
{
    Tutor lecture;
    lecture.infoItems = std::vector{knowledgeSection(std::nullopt, "Warm Up"), knowledgeSection("b", "B"), knowledgeSection(std::nullopt, "WarmUp")};
    const TutorContentBuilder builder(lecture, true);
    EXPECT_EQ(builder.linkTarget(std::nullopt, "Warm Up"), 1) << "the later of two titles, position 2 minus one";
    EXPECT_EQ(builder.linkTarget("b", "B"), 0);
    EXPECT_EQ(builder.linkTarget(std::nullopt, std::nullopt), std::nullopt);

    const QString base = "https://app.example";
    EXPECT_EQ(TutorContentBuilder::lectureLink(base, "l1", std::nullopt, std::nullopt), "https://app.example/content/lectures/l1");
    EXPECT_EQ(TutorContentBuilder::lectureLink(base, "l1", "s&1", std::nullopt),
              "https://app.example/content/lectures/l1?section=s%261");
    EXPECT_EQ(TutorContentBuilder::lectureLink(base, "l1", std::nullopt, "Knie & Hüfte"),
              "https://app.example/content/lectures/l1?title=Knie%26H%C3%BCfte")
        << "blanks removed, the rest percent-encoded";
}

TEST(LectureDates, TodayYesterdayDaysAgoThenTheDate)
{
    const int64_t now = QDateTime(QDate(2026, 3, 20), QTime(12, 0)).toMSecsSinceEpoch();
    const int64_t hour = 3600 * 1000;
    EXPECT_EQ(formatLectureDate(now, now - 23 * hour), "Today");
    EXPECT_EQ(formatLectureDate(now, now - 25 * hour), "Yesterday");
    EXPECT_EQ(formatLectureDate(now, now - 3 * 24 * hour), "3 days ago");
    const int64_t tenDays = now - 10 * 24 * hour;
    EXPECT_EQ(formatLectureDate(now, tenDays), QDateTime::fromMSecsSinceEpoch(tenDays).date().toString("d/M/yyyy"));
    EXPECT_EQ(formatLectureDate(now, QDateTime(QDate(2026, 3, 5), QTime(12, 0)).toMSecsSinceEpoch()), "5/3/2026");
}

// German writes a date with points: "5/3/2026" would read as the third of May, or not as a date at all.
TEST(LectureDates, EachLanguageWritesTheDateItsWay)
{
    const int64_t now = QDateTime(QDate(2026, 3, 20), QTime(12, 0)).toMSecsSinceEpoch();
    const int64_t fifth = QDateTime(QDate(2026, 3, 5), QTime(12, 0)).toMSecsSinceEpoch();
    const std::pair<AppLocale, const char *> cases[] = {
        {AppLocale::de, "5.3.2026"}, {AppLocale::fr, "5/3/2026"}, {AppLocale::en, "5/3/2026"}};
    for (const auto &[locale, expected] : cases) {
        ASSERT_TRUE(test_support::waitFor(LocaleSettings::instance().switchLocale(locale)));
        EXPECT_EQ(formatLectureDate(now, fifth), expected) << int(locale);
    }
}

TEST(LectureCells, ThumbnailsIconsAndAvailability)
{
    Tutor video;
    FileAttachment clip;
    clip.fileType = "video";
    clip.fileUrl = "https://cdn.example/v.mp4";
    clip.thumbnailUrl = "https://cdn.example/poster.jpg";
    video.attachment = clip;
    EXPECT_EQ(lectureLeading(video).toMap()["picture"], "https://cdn.example/poster.jpg");
    EXPECT_EQ(lectureLeading(video).toMap()["icon"], "play_circle_outline") << "what stands in when the poster fails";
    video.attachment->thumbnailUrl.reset();
    EXPECT_EQ(lectureLeading(video).toMap()["icon"], "play_circle_outline") << "no poster: the play circle";
    EXPECT_FALSE(lectureLeading(video).toMap().contains("picture"));

    Tutor image;
    image.mediaType = "image";
    image.mediaUrl = "https://cdn.example/i.jpg";
    EXPECT_EQ(lectureThumbnailUrl(image), "https://cdn.example/i.jpg");
    EXPECT_EQ(lectureMediaIcon(std::string("AUDIO")), "headphones");
    EXPECT_EQ(lectureMediaIcon(std::nullopt), "school");
    EXPECT_EQ(lectureMediaTypeLabel(std::string("text")), "Text Content");

    Tutor plain;
    plain.id = "p";
    const ListRow wide = lectureRow(plain, false, 0);
    EXPECT_EQ(wide.cells[0].toMap()["text"], "Untitled Lecture");
    EXPECT_EQ(wide.cells[1].toMap()["chips"].toList()[0].toMap()["label"], "TEXT");
    EXPECT_EQ(wide.cells[2], "-");
    EXPECT_EQ(wide.cells[3], "Private (No clients assigned)") << "no availability counts as private";
    plain.createdAt = 0;
    const ListRow narrow = lectureRow(plain, true, 1000);
    EXPECT_EQ(narrow.cells[0].toMap()["text"], "Today") << "narrow: only its date";
}

/// The lecture pages as the access layer answers them, each answer held until the test releases it.
struct LecturePagesFake {
    struct Request {
        std::string query;
        int64_t limit;
        int64_t offset;
        std::optional<std::string> sortKey;
        std::shared_ptr<QPromise<LecturePage>> answer;
    };
    std::vector<Request> requests;
    int total = 45;

    KnowledgeServices services(IListFeedback &feedback)
    {
        KnowledgeServices s;
        const auto hold = [this](std::string query, int64_t limit, int64_t offset, const std::optional<std::string> &key) {
            auto promise = std::make_shared<QPromise<LecturePage>>();
            promise->start();
            requests.push_back({std::move(query), limit, offset, key, promise});
            return promise->future();
        };
        s.lecturePages.fetch = [hold](int64_t limit, int64_t offset, bool, const std::optional<std::string> &key) {
            return hold("", limit, offset, key);
        };
        s.lecturePages.search = [hold](const std::string &query, int64_t limit, int64_t offset, bool,
                                       const std::optional<std::string> &key) { return hold(query, limit, offset, key); };
        s.nowMs = [] { return int64_t(0); };
        s.aiConfigured = [] { return false; };
        s.listFeedback = &feedback;
        return s;
    }
    void answer(size_t request, const std::string &prefix)
    {
        Request &r = requests.at(request);
        LecturePage page;
        for (int64_t i = r.offset; i < std::min<int64_t>(r.offset + r.limit, total); ++i) {
            Tutor t;
            t.id = prefix + std::to_string(i);
            t.title = prefix + std::to_string(i);
            page.items.push_back(t);
        }
        page.totalCount = total;
        page.hasMore = r.offset + r.limit < total;
        r.answer->addResult(page);
        r.answer->finish();
        drainEvents();
    }
};

class SilentLectureFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

TEST(LectureTable, TheFirstPageIsFiftyByTitle)
{
    SilentLectureFeedback feedback;
    LecturePagesFake pages;
    CoachingLecturesListLazyPageViewModel page(pages.services(feedback));
    EXPECT_FALSE(page.aiEnabled()) << "no language model: the bulk creation is off";
    page.list()->refresh();
    drainEvents();
    ASSERT_FALSE(pages.requests.empty());
    const size_t last = pages.requests.size() - 1;
    EXPECT_EQ(pages.requests[last].limit, 50);
    EXPECT_EQ(pages.requests[last].offset, 0);
    EXPECT_EQ(pages.requests[last].sortKey, "title") << "sorted by the first sortable column";
    pages.answer(last, "all");
    EXPECT_EQ(page.list()->items().size(), 45u);

    EXPECT_FALSE(page.list()->hasMore()) << "45 rows fit one page of 50";
}

TEST(LectureTable, AModelConfiguredWhileThePageIsOpenTurnsTheBulkCreationOn)
{
    SilentLectureFeedback feedback;
    LecturePagesFake pages;
    bool configured = false;
    std::function<void()> announce;
    KnowledgeServices s = pages.services(feedback);
    s.aiConfigured = [&configured] { return configured; };
    s.aiConfiguredChanges = [&announce](QObject *, std::function<void()> changed) { announce = std::move(changed); };
    CoachingLecturesListLazyPageViewModel page(s);
    QSignalSpy changes(&page, &CoachingLecturesListLazyPageViewModel::aiEnabledChanged);
    EXPECT_FALSE(page.aiEnabled());
    ASSERT_TRUE(announce) << "the page follows the switch while it is open";
    configured = true;
    announce();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(page.aiEnabled());
}

// The widths come while the table opens and as the window is resized: the rows take the cells of the width
// there is, and no width asks for a page of its own.
TEST(LectureTable, TheWindowsWidthChangesTheCellsAndAsksForNoPage)
{
    SilentLectureFeedback feedback;
    LecturePagesFake pages;
    CoachingLecturesListLazyPageViewModel page(pages.services(feedback));
    drainEvents();
    const size_t opening = pages.requests.size();
    ASSERT_GT(opening, 0u);
    const auto narrowCells = [&](size_t row) { return hasNarrowCells(page.list()->items().at(row)); };
    page.setScreenWidth(0);
    page.setScreenWidth(1280);
    drainEvents();
    EXPECT_EQ(pages.requests.size(), opening) << "made outside a window, then shown wide: the opening page holds";

    // Narrowed while the opening page is on its way: the page, asked for wide, arrives with narrow cells.
    page.setScreenWidth(400);
    drainEvents();
    EXPECT_EQ(pages.requests.size(), opening) << "a narrow window asks for no page of its own";
    pages.answer(opening - 1, "l");
    ASSERT_EQ(page.list()->items().size(), 45u);
    EXPECT_TRUE(narrowCells(0));
    EXPECT_TRUE(narrowCells(44));
    EXPECT_EQ(page.list()->items()[3].cells[0].toMap()["name"], "l3");

    // Widened and narrowed again with the rows there: they change in place, each time told as cells.
    QSignalSpy told(page.list(), &QAbstractItemModel::dataChanged);
    page.setScreenWidth(1280);
    EXPECT_FALSE(narrowCells(0));
    EXPECT_FALSE(narrowCells(44));
    EXPECT_EQ(page.list()->items()[3].cells[0].toMap()["text"], "l3");
    page.setScreenWidth(1000);
    EXPECT_EQ(told.count(), 1) << "still wide: nothing to tell";
    page.setScreenWidth(500);
    EXPECT_TRUE(narrowCells(7));
    EXPECT_EQ(told.count(), 2);
    drainEvents();
    EXPECT_EQ(pages.requests.size(), opening);
    EXPECT_EQ(lectureRow(std::any_cast<const Tutor &>(page.list()->items()[7].item), true, 0).cells, page.list()->items()[7].cells)
        << "the cells are those a narrow page would have brought";
    EXPECT_EQ(lectureRow(std::any_cast<const Tutor &>(page.list()->items()[7].item), true, 0).leading,
              page.list()->items()[7].leading)
        << "the row keeps its picture";
}

TEST(EditLecturePageLayout, TabsBelowSixHundredPixelsSideBySideFromThere)
{
    EXPECT_FALSE(EditLecturePageViewModel::isLargeLayout(599));
    EXPECT_TRUE(EditLecturePageViewModel::isLargeLayout(600));
}

/// The App's router with the real lecture editor on its route, closed by popping as the App closes it.
struct LectureEditorOnTheRouter : test_support::AppTableFixture {
    std::optional<bool> unsavedAnswer;
    int unsavedAsked = 0;
    std::vector<Tutor> saved;
    PageCatalog catalog = test_support::standInCatalog();
    std::unique_ptr<AppRouter> router;
    QPointer<EditLecturePageViewModel> editor;

    LectureEditorOnTheRouter()
    {
        catalog.add({EditLectureRoute::kName, [this](const RouteData &) {
                         KnowledgeServices s;
                         s.editorServices = [this] {
                             EditLectureState::Services e;
                             e.uid = [] { return std::optional<std::string>("kim"); };
                             e.nowMs = [] { return int64_t(1'700'000'000'000); };
                             e.newId = [] { return std::string("fresh"); };
                             e.saveLecture = [this](const Tutor &t, bool) {
                                 saved.push_back(t);
                                 return QtFuture::makeReadyFuture(t);
                             };
                             e.deleteLecture = [](const Tutor &) { return QtFuture::makeReadyFuture(); };
                             e.whileBusy = [](QFuture<void> work, const QString &) { return work; };
                             e.askUnsavedChanges = [this] {
                                 ++unsavedAsked;
                                 return QtFuture::makeReadyFuture(unsavedAnswer);
                             };
                             e.showError = [](const QString &) {};
                             e.showSuccess = [](const QString &) {};
                             e.close = [this] { router->navigator()->pop(); };
                             return e;
                         };
                         Tutor opened;
                         opened.id = "l1";
                         opened.title = "Squats";
                         opened.body = "Sit back.";
                         opened.createdBy = "kim";
                         editor = new EditLecturePageViewModel(opened, std::move(s));
                         return PageSpec{QUrl("qrc:/stand-in.qml"), {{"model", QVariant::fromValue<QObject *>(editor)}}};
                     }});
        session.signInAsCoach();
        router = std::make_unique<AppRouter>(globals, edition, session, catalog);
        router->navigate(std::string("/home"));
        router->navigator()->push(EditLectureRoute(nullptr, "l1"));
        drainEvents();
    }
    bool editorShown() const { return router->navigator()->currentRouteName() == QLatin1String(EditLectureRoute::kName); }
};

TEST(LectureEditor, GoingBackByTheRouterAsksAsTheBackArrowDoes)
{
    struct Case {
        const char *name;
        bool edited;
        std::optional<bool> answer;
        bool stays;
        size_t saved;
    };
    const Case cases[] = {
        {"nothing changed leaves at once", false, std::nullopt, false, 0},
        {"changes and the question dismissed", true, std::nullopt, true, 0},
        {"changes discarded", true, false, false, 0},
        {"changes saved from the question", true, true, false, 1},
    };
    // The keys and the mouse's back button go back by popTopmost(), a page's back by back().
    for (const bool byKeys : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byKeys ? " (back keys)" : " (router back)"));
            LectureEditorOnTheRouter f;
            ASSERT_TRUE(f.editorShown());
            ASSERT_TRUE(f.editor);
            f.unsavedAnswer = c.answer;
            if (c.edited)
                f.editor->state()->updateTitle("Deep squats");
            EXPECT_TRUE(byKeys ? f.router->navigator()->popTopmost() : f.router->navigator()->back());
            drainEvents();
            EXPECT_EQ(f.unsavedAsked, c.edited ? 1 : 0);
            EXPECT_EQ(f.editorShown(), c.stays);
            ASSERT_EQ(f.saved.size(), c.saved);
            if (c.saved)
                EXPECT_EQ(f.saved.front().title, "Deep squats");
        }
    }
}

TEST(BulkLecturePage, CountsCompletionAndRefusesBlankTasks)
{
    BulkLectureCreationState state({});
    KnowledgeServices s;
    s.bulk = &state;
    s.aiConfigured = [] { return true; };
    BulkLectureAiCreationPageViewModel page(s);
    EXPECT_FALSE(page.saveTask("   ", "x"));
    EXPECT_FALSE(page.saveTask("Title", " "));
    EXPECT_FALSE(page.hasTasks());
    EXPECT_TRUE(page.saveTask("  Sleep ", " Why it matters "));
    EXPECT_EQ(state.tasks()[0].title, "Sleep");
    EXPECT_EQ(state.tasks()[0].description, "Why it matters");
    EXPECT_EQ(page.countText(), "1 Task");
    page.saveTask("Food", "Protein");
    EXPECT_EQ(page.countText(), "2 Tasks");
    EXPECT_FALSE(page.showsProgress());
    EXPECT_EQ(page.data(page.index(0), BulkLectureAiCreationPageViewModel::StatusTextRole), "Not Started");
}

} // namespace
} // namespace movara::knowledge
