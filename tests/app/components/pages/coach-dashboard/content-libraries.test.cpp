// The workspace's content libraries over fed pages and caches: their cells, the reloads after a change, the
// preset filters, the cached template list of the add-exercise menu, the cached prescriptions and the
// program picker.
#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/exercises-tab.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/prescriptions-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/coach-dashboard/schedules-tab-refactored.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "components/shared/lists/list-cell-strip.item.h"
#include "components/shared/lists/list-cell-text.item.h"
#include "components/shared/lists/kit-list-feedback.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "root/qml-registration.h"
#include "support/event-loop.h"

#include <QDateTime>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace movara::coaching {
namespace {

using movara::test_support::drainEvents;

ValuePtr<ExerciseRoutine> templateOf(Json json)
{
    if (!json.contains("name"))
        json["name"] = json.value("id", "x");
    return exerciseFromJson(json);
}

Json baseJson(const std::string &id, const std::string &name)
{
    return {{"type", "BASE_EXERCISE"}, {"id", id}, {"name", name}};
}

Json supersetJson(const std::string &id, const std::string &name, bool warmup)
{
    return {{"type", "SUPERSET_EXERCISE"}, {"id", id}, {"name", name}, {"isWarmup", warmup},
            {"exercises", Json::array({baseJson(id + "-a", "A")})}};
}

Json alternativesJson(const std::string &id, const std::string &name)
{
    return {{"type", "ALTERNATIVES_EXERCISE"}, {"id", id}, {"name", name}, {"exercises", Json::array({baseJson(id + "-a", "A")})}};
}

struct KindCase {
    const char *name;
    Json json;
    const char *label;
    /// What the kind picture is: "picture", "repeat", "swap_horiz" or "".
    const char *picture;
};

class TemplateKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(TemplateKind, LabelsByTheExactKindAndShowsTheKindPicture)
{
    const ValuePtr<ExerciseRoutine> exercise = templateOf(GetParam().json);
    ASSERT_TRUE(exercise);
    EXPECT_EQ(getExerciseType(*exercise), GetParam().label);
    const ListRow row = templateRow(*exercise, false);
    EXPECT_EQ(row.cells[2], GetParam().label);
    const QString picture = GetParam().picture;
    if (picture == "picture")
        EXPECT_EQ(row.leading.toString(), defaultPlaceholderPicture()) << "no thumbnail: the placeholder picture";
    else
        EXPECT_EQ(row.leading.toMap().value("icon").toString(), picture);
    // Only the kinds the editors handle are saved; the others only say the editor is coming.
    EXPECT_EQ(isEditableTemplateKind(*exercise), QString(GetParam().label) != "Unknown");
}

INSTANTIATE_TEST_SUITE_P(
    , TemplateKind,
    ::testing::Values(KindCase{"base", baseJson("b", "Squat"), "Base", "picture"},
                      KindCase{"warmup", supersetJson("w", "Warm-up", true), "Warmup", "repeat"},
                      KindCase{"superset", supersetJson("s", "Push & Pull", false), "Superset", "repeat"},
                      KindCase{"alternatives", alternativesJson("a", "Options"), "Alternatives", "swap_horiz"},
                      KindCase{"emom", {{"type", "EMOM_TYPE"}, {"id", "e"}, {"name", "EMOM"}}, "Unknown", "picture"},
                      KindCase{"timeChallenge", {{"type", "TIME_CHALLENGE_TYPE"}, {"id", "t"}, {"name", "Plank"}, {"challengeTime", 60}}, "Unknown",
                               "picture"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TemplateCells, SetCountsTitlesAndDates)
{
    const ValuePtr<ExerciseRoutine> plain = templateOf(baseJson("b", "Squat"));
    EXPECT_EQ(templateSetCount(*plain), 3) << "the template lists count 3 without sets";
    EXPECT_EQ(exerciseCardSetCount(*plain), std::nullopt) << "the exercise card shows nothing";
    EXPECT_EQ(exerciseCardSetCount(*templateOf(supersetJson("s", "S", false))), 1);
    EXPECT_EQ(exerciseCardSetCount(*templateOf(alternativesJson("a", "A"))), std::nullopt);
    Json withSets = baseJson("b", "Squat");
    withSets["sets"] = 5;
    EXPECT_EQ(templateRow(*templateOf(withSets), false).cells[3], "5");

    const QVariantMap untitled = templateRow(*plain, false).cells[0].toMap();
    EXPECT_EQ(untitled["text"], "Squat");
    EXPECT_FALSE(untitled.contains("subtitle"));
    Json titled = baseJson("b", "Squat");
    titled["internalTemplateTitle"] = "Heavy squat day";
    titled["createdAt"] = 1'700'000'000'000;
    const ListRow row = templateRow(*templateOf(titled), false);
    EXPECT_EQ(row.cells[0].toMap()["text"], "Heavy squat day");
    EXPECT_EQ(row.cells[0].toMap()["subtitle"], "Squat");
    EXPECT_EQ(row.cells[1], QDateTime::fromMSecsSinceEpoch(1'700'000'000'000).toString("dd.MM.yyyy HH:mm"));
    EXPECT_EQ(templateRow(*plain, false).cells[1], "-");
}

struct AvailabilityCase {
    const char *name;
    std::optional<std::string> availability;
    std::vector<std::string> assigned;
    bool generatedIsPublic;
    QString wide;      // the text, or "avatars"
    QString compact;   // the compact line's text
    int compactAvatars;
};

class AvailabilityCells : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(AvailabilityCells, ShowPublicTheAssignedUsersOrNobody)
{
    const AvailabilityCase &c = GetParam();
    const auto assigned = c.assigned.empty() ? std::nullopt : std::optional(c.assigned);
    const Availability availability = availabilityOf(c.availability, assigned, c.generatedIsPublic);
    const QVariant wide = availabilityCell(availability);
    if (c.wide == "avatars") {
        EXPECT_EQ(wide.toMap()["custom"], "avatars");
        EXPECT_EQ(wide.toMap()["userIds"].toList().size(), int(c.assigned.size()));
        EXPECT_EQ(wide.toMap()["size"], 24);
        EXPECT_EQ(wide.toMap()["step"], 16);
    } else {
        EXPECT_EQ(wide.toString(), c.wide);
    }
    const QVariantMap compact = compactAvailabilityLine(availability, int64_t(0));
    const QString time = QDateTime::fromMSecsSinceEpoch(0).toString("dd.MM.yyyy HH:mm");
    EXPECT_EQ(compact["text"].toString(), QString(c.compact).replace("<time>", time));
    EXPECT_EQ(compact["userIds"].toList().size(), c.compactAvatars);
    EXPECT_EQ(compactAvailabilityLine(availability, std::nullopt)["text"].toString(),
              availability.isPublic ? QString("Public") : QString()) << "no time without a creation time";
}

INSTANTIATE_TEST_SUITE_P(
    , AvailabilityCells,
    ::testing::Values(AvailabilityCase{"public", "public", {}, false, "Public", "Public · <time>", 0},
                      AvailabilityCase{"generatedRoutine", "generated", {"u1"}, true, "Public", "Public · <time>", 0},
                      AvailabilityCase{"generatedPreset", "generated", {}, false, "Private (No clients assigned)", "<time>", 0},
                      AvailabilityCase{"privateNobody", "private", {}, false, "Private (No clients assigned)", "<time>", 0},
                      AvailabilityCase{"privateFour", std::nullopt, {"u1", "u2", "u3", "u4"}, true, "avatars", "<time>", 4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PresetCells, ProgressionsOnWideScreensAndTheCompactLineOnNarrowOnes)
{
    ExercisePreset preset = ExercisePreset::skeleton();
    preset.id = "p1";
    preset.name = "Pull-up";
    preset.progressionCount = 3;
    preset.availability = "public";
    preset.attachment.reset();
    preset.previewUrl.reset();
    preset.thumbnailUrl.reset();
    const ListRow wide = presetRow(preset, false);
    EXPECT_EQ(wide.cells[0].toMap()["subtitle"], "3 Progressions");
    EXPECT_EQ(wide.cells[1], "-");
    EXPECT_EQ(wide.leading.toString(), defaultPlaceholderPicture());
    preset.progressionCount = 0;
    EXPECT_FALSE(presetRow(preset, false).cells[0].toMap().contains("subtitle"));
    const QVariantMap narrow = presetRow(preset, true).cells[0].toMap();
    EXPECT_EQ(narrow["custom"], "compactName");
    EXPECT_EQ(narrow["name"], "Pull-up");
    EXPECT_EQ(narrow["text"], "Public");
}

struct NarrowNameCase {
    const char *name;
    QString title;
    Availability availability;
    std::optional<int64_t> createdAt;
    bool twoTexts;
};

const NarrowNameCase kNarrowNames[] = {
    {"public", "Pull-up", {true, {}}, int64_t(1'700'000'000'000), true},
    {"publicWithoutTime", "Pull-up", {true, {}}, std::nullopt, true},
    {"privateToNobody", "Bulgarian split squat with a pause at the bottom of every repetition", {false, {}},
     int64_t(1'700'000'000'000), true},
    {"privateWithoutTime", "Pull-up", {false, {}}, std::nullopt, false},
    {"assigned", "Pull-up", {false, {"u1", "u2"}}, int64_t(1'700'000'000'000), false},
};

// A narrow name cell is two texts unless it shows avatars or has no line; then only the library's own view
// draws it. Where a list draws its texts itself, those two texts come out in the pixels of the library's view.
TEST(NarrowNameCells, AreDrawnAsTwoTextsInThePixelsOfTheLibrarysOwnCell)
{
    registerQmlTypes();
    QQmlEngine engine;
    configureEngine(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Movara.Shared
        import Movara.CoachDashboard
        ListCellStrip {
            width: 300
            height: 60
            columns: [{ "visible": true, "share": 1 }]
            cell: Component { Item { required property var cell } }
            customCell: Component { LibraryCustomCell {} }
            font: Theme.bodyMedium.font
            emphasisedFont: Theme.titleMedium.font
            textColor: Theme.text
            subtitleFont: Theme.bodySmall.font
            subtitleColor: Theme.mutedText
        })",
                      QUrl("qrc:/narrow-name.qml"));
    std::unique_ptr<QObject> made(component.create());
    auto *strip = qobject_cast<ListCellStrip *>(made.get());
    ASSERT_NE(strip, nullptr) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(300, 60);
    window.setColor(Qt::gray);
    window.show();
    strip->setParentItem(window.contentItem());
    for (const NarrowNameCase &c : kNarrowNames) {
        const QVariantMap cell = compactNameCell(c.title, compactAvailabilityLine(c.availability, c.createdAt));
        EXPECT_EQ(cell["custom"], "compactName") << c.name;
        EXPECT_EQ(cell["name"], c.title) << c.name;
        EXPECT_EQ(cell.contains("painted"), c.twoTexts) << c.name;
        strip->setPaintsTexts(false);
        strip->setCells({cell});
        const QImage own = window.grabWindow();
        ASSERT_EQ(qobject_cast<ListCellText *>(strip->cellAt(0)), nullptr) << c.name;
        strip->setPaintsTexts(true);
        const QImage drawn = window.grabWindow();
        auto *title = qobject_cast<ListCellText *>(strip->cellAt(0));
        EXPECT_EQ(title != nullptr, c.twoTexts) << c.name;
        if (title) {
            EXPECT_EQ(title->text(), c.title) << c.name;
            auto *line = title->findChild<ListCellText *>(QStringLiteral("cellSubtitle"));
            ASSERT_NE(line, nullptr) << c.name;
            EXPECT_EQ(line->text(), cell["text"].toString()) << c.name;
        }
        EXPECT_TRUE(own == drawn) << c.name;
    }
    // A placeholder row shows nothing in the drawn cell, and the row's value comes back into it.
    strip->setCells({compactNameCell("Pull-up", compactAvailabilityLine({true, {}}, std::nullopt))});
    const QImage shown = window.grabWindow();
    strip->setBlank(true);
    QImage empty(shown.size(), shown.format());
    empty.fill(Qt::gray);
    EXPECT_TRUE(window.grabWindow() == empty);
    strip->setBlank(false);
    EXPECT_TRUE(window.grabWindow() == shown);
    strip->setParentItem(nullptr);
}

TEST(PrescriptionCells, UnnamedAndAbsentValues)
{
    const ListRow row = prescriptionRow(newPrescription(), false);
    EXPECT_EQ(row.cells[0].toMap()["text"], "Unnamed Prescription");
    EXPECT_EQ(row.cells[2], "-");
    EXPECT_EQ(row.cells[4], "-");
    ExerciseBehavior full = newPrescription();
    full.name = "Strength";
    full.repRange = "5-8";
    full.setCount = 4;
    full.rest = 120;
    const ListRow shown = prescriptionRow(full, false);
    EXPECT_EQ(shown.cells[2], "5-8");
    EXPECT_EQ(shown.cells[3], "4");
    EXPECT_EQ(shown.cells[4], "120");
}

/// A fed library: every page request is recorded, deletions answer as told.
class ContentLibraryTest : public ::testing::Test {
protected:
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    KitListFeedback feedback{dialogs, snackbars};
    std::vector<ExercisePreset> presets;
    std::vector<PresetFilters> presetRequests;
    std::vector<std::optional<std::string>> sortKeys;
    std::vector<std::string> deleted;
    std::set<std::string> failingDeletes;
    int routinePages = 0;
    ExerciseRoutineList cached;
    bool cacheLoaded = true;
    std::vector<std::function<void()>> cacheListeners;
    std::vector<std::pair<std::string, bool>> openedEditors;

    QFuture<void> deleteOne(const std::string &id)
    {
        deleted.push_back(id);
        if (failingDeletes.count(id))
            return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("permission-denied")));
        return QtFuture::makeReadyFuture();
    }

    ContentLibraryServices services()
    {
        ContentLibraryServices s;
        s.fetchPresets = [this](int64_t, int64_t, const PresetFilters &filters, bool, const std::optional<std::string> &key) {
            presetRequests.push_back(filters);
            sortKeys.push_back(key);
            PresetPage page;
            page.items = presets;
            page.totalCount = int64_t(presets.size());
            return QtFuture::makeReadyFuture(page);
        };
        s.searchPresets = [this](const std::string &, int64_t limit, int64_t offset, bool ascending,
                                 const std::optional<std::string> &key, const PresetFilters &filters) {
            return services().fetchPresets(limit, offset, filters, ascending, key);
        };
        s.deletePreset = [this](const std::string &id) { return deleteOne(id); };
        s.openPresetEditor = [this](std::shared_ptr<const ExercisePreset>, const std::string &id, bool duplicating) {
            openedEditors.emplace_back(id, duplicating);
            return QtFuture::makeReadyFuture();
        };
        s.routinePages.fetch = [this](int64_t, int64_t, bool, const std::optional<std::string> &key) {
            ++routinePages;
            sortKeys.push_back(key);
            RoutinePage page;
            Routine routine = Routine::empty();
            routine.id = "r1";
            page.items = {routine};
            page.totalCount = 1;
            return QtFuture::makeReadyFuture(page);
        };
        s.routinePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(RoutinePage{}); };
        s.deleteRoutine = [this](const std::string &id) { return deleteOne(id); };
        s.openRoutineEditor = [this](std::optional<Routine> routine, bool duplicating) {
            openedEditors.emplace_back(routine ? routine->id : "new", duplicating);
            return QtFuture::makeReadyFuture();
        };
        s.templates.exercises = [this] { return cached; };
        s.templates.isLoaded = [this] { return cacheLoaded; };
        s.templates.changes = [this](QObject *, std::function<void()> listener) {
            cacheListeners.push_back(listener);
            return QMetaObject::Connection();
        };
        s.templates.deleteExercise = [this](const ValuePtr<ExerciseRoutine> &exercise) {
            QFuture<void> done = deleteOne(exercise->id);
            cached.erase(std::remove_if(cached.begin(), cached.end(),
                                        [&](const auto &e) { return e->id == exercise->id && !failingDeletes.count(e->id); }),
                         cached.end());
            return done;
        };
        s.dialogs = &dialogs;
        s.snackbars = &snackbars;
        s.listFeedback = &feedback;
        return s;
    }
    void publishCache()
    {
        for (auto &listener : cacheListeners)
            listener();
    }
    QString topMessage() const { return stack.data(stack.index(stack.count() - 1), DialogStack::MessageRole).toString(); }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }
    void answerTop(bool confirmed)
    {
        stack.close(stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(), confirmed);
        drainEvents();
    }
    ExercisePreset presetNamed(const std::string &id)
    {
        ExercisePreset preset = ExercisePreset::skeleton();
        preset.id = id;
        preset.name = id;
        preset.isSkeleton = false;
        return preset;
    }
};

TEST_F(ContentLibraryTest, TheFilterButtonFollowsTheFiltersAndANewCountStartsTheListOver)
{
    presets = {presetNamed("p1")};
    PresetsTabLazyViewModel tab(services(), {});
    drainEvents();
    EXPECT_EQ(tab.filterTooltip(), "Filters");
    EXPECT_FALSE(tab.hasActiveFilters());
    DataConnectLazyListViewModel *first = tab.list();
    first->searchChanged("pull");

    PresetFilters chest = PresetFilters::empty().copyWith(PresetFilters::Names{"chest"});
    tab.applyFilters(chest);
    drainEvents();
    EXPECT_TRUE(tab.hasActiveFilters());
    EXPECT_EQ(tab.filterTooltip(), "Filters (1)");
    EXPECT_NE(tab.list(), first) << "a new count of active filters makes the list afresh";
    EXPECT_TRUE(tab.list()->searchQuery().isEmpty()) << "with an empty search";
    ASSERT_FALSE(presetRequests.empty());
    EXPECT_EQ(presetRequests.back().muscleGroups, PresetFilters::Names{"chest"}) << "the first page under the new filter";

    DataConnectLazyListViewModel *second = tab.list();
    const size_t before = presetRequests.size();
    tab.applyFilters(PresetFilters::empty().copyWith(PresetFilters::Names{"back"}));
    drainEvents();
    EXPECT_EQ(tab.list(), second) << "the same count keeps the list";
    EXPECT_GT(presetRequests.size(), before);
    EXPECT_EQ(presetRequests.back().muscleGroups, PresetFilters::Names{"back"});
}

TEST_F(ContentLibraryTest, SortKeysGoToTheAccessLayerUnchanged)
{
    presets = {presetNamed("p1")};
    PresetsTabLazyViewModel tab(services(), {});
    drainEvents();
    EXPECT_EQ(sortKeys.back(), "name") << "the first sortable column, ascending";
    tab.list()->sortBy("availability");
    drainEvents();
    EXPECT_EQ(sortKeys.back(), "availability");

    RoutinesListLazyPageViewModel routines(services(), {});
    drainEvents();
    routines.list()->sortBy("availability");
    drainEvents();
    EXPECT_EQ(sortKeys.back(), "availability");
}

TEST_F(ContentLibraryTest, EditorsReloadWhenTheyCloseAndPickersOnlyHandOver)
{
    presets = {presetNamed("p1")};
    PresetsTabLazyViewModel tab(services(), {});
    drainEvents();
    tab.list()->triggerAction(0, 2); // "Duplicate Exercise"
    drainEvents();
    EXPECT_EQ(openedEditors, (std::vector<std::pair<std::string, bool>>{{"p1", true}}));
    EXPECT_EQ(tab.refreshCounter().value(), 1) << "closing the editor reloads, saved or not";
    tab.createPreset();
    drainEvents();
    EXPECT_EQ(openedEditors.back(), (std::pair<std::string, bool>{"new", false}));

    std::vector<std::string> picked;
    PresetsTabLazyViewModel picker(services(), {.onPresetSelected = [&](const ExercisePreset &p) { picked.push_back(p.id); },
                                               .allowMultiSelection = false,
                                               .showActions = false});
    drainEvents();
    openedEditors.clear();
    picker.list()->tapRow(0);
    EXPECT_EQ(picked, std::vector<std::string>{"p1"});
    EXPECT_TRUE(openedEditors.empty()) << "a picker opens nothing";
    EXPECT_TRUE(picker.list()->actionLabels().isEmpty());
    EXPECT_FALSE(picker.list()->canMassDelete());
    EXPECT_FALSE(picker.list()->canDrag());
}

TEST_F(ContentLibraryTest, APartlyFailedMassDeleteStillReloadsAndADeclinedDeleteDoesNothing)
{
    presets = {presetNamed("p1"), presetNamed("p2")};
    PresetsTabLazyViewModel tab(services(), {});
    drainEvents();
    tab.list()->triggerAction(0, 3); // "Delete Exercise"
    EXPECT_EQ(topTitle(), "Delete Exercise Preset?");
    EXPECT_EQ(topMessage(), "This cannot be undone");
    answerTop(false);
    EXPECT_TRUE(deleted.empty());

    failingDeletes = {"p2"};
    tab.list()->toggleItemSelection("p1");
    tab.list()->toggleItemSelection("p2");
    const int before = tab.refreshCounter().value();
    tab.list()->massDeleteSelected();
    EXPECT_EQ(topTitle(), "Mass Delete Exercises");
    answerTop(true);
    drainEvents();
    EXPECT_EQ(deleted, (std::vector<std::string>{"p1", "p2"})) << "all started at once";
    EXPECT_EQ(tab.refreshCounter().value(), before + 1) << "the rows already deleted leave the table at once";
    ASSERT_GE(stack.count(), 1);
}

TEST_F(ContentLibraryTest, TheRoutineLibraryReloadsOnEveryChangeAndAfterItsEditor)
{
    std::function<void()> routineChanged;
    ContentLibraryServices s = services();
    s.routineChanges = [&](QObject *, std::function<void()> listener) {
        routineChanged = listener;
        listener(); // the stream replays its latest value
        return QMetaObject::Connection();
    };
    RoutinesListLazyPageViewModel page(s, {});
    drainEvents();
    EXPECT_EQ(page.refreshCounter().value(), 1) << "a replayed value reloads once right after opening";
    routineChanged();
    EXPECT_EQ(page.refreshCounter().value(), 2);
    page.list()->tapRow(0);
    drainEvents();
    EXPECT_EQ(openedEditors.back(), (std::pair<std::string, bool>{"r1", false}));
    EXPECT_EQ(page.refreshCounter().value(), 3);
    EXPECT_EQ(page.list()->actionLabels(), (QStringList{"View Routine", "Edit Routine", "Duplicate Routine", "Delete Routine"}));

    RoutinesListLazyPageViewModel embedded(s, {.showAppBar = false, .allowMultiSelection = false, .allowDragging = true});
    drainEvents();
    EXPECT_FALSE(embedded.list()->showRowCheckboxes());
    EXPECT_FALSE(embedded.list()->canMassDelete());
    EXPECT_EQ(embedded.list()->actionLabels().size(), 4) << "the four row actions remain";
    const auto entry = embedded.list()->dragDataAt(0).value<DraggedScheduleEntry>();
    EXPECT_EQ(entry.workoutId, "r1");
}

ExerciseRoutineList fixtureTemplates()
{
    Json pushups = baseJson("b1", "Pushups");
    pushups["sets"] = 4;
    return {templateOf(pushups), templateOf(supersetJson("s1", "Burner", false)), templateOf(alternativesJson("a1", "Options")),
            templateOf(supersetJson("w1", "Activation", true))};
}

QStringList shownIds(const ExercisesTabViewModel &tab)
{
    QStringList ids;
    for (const ValuePtr<ExerciseRoutine> *exercise : tab.shown())
        ids.append(QString::fromStdString((*exercise)->id));
    return ids;
}

TEST_F(ContentLibraryTest, TheCachedTemplateListSortsByExactKindAndCountsTheWholeCache)
{
    cached = fixtureTemplates();
    ExercisesTabViewModel tab(services(), {});
    tab.setAvailableWidth(800);
    EXPECT_FALSE(tab.isWide()) << "800 px shows no header";
    tab.setAvailableWidth(801);
    EXPECT_TRUE(tab.isWide());

    EXPECT_EQ(shownIds(tab), (QStringList{"w1", "s1", "a1", "b1"})) << "by name ascending";
    tab.sortBy(int(ExerciseSortOption::name));
    EXPECT_FALSE(tab.ascending()) << "the active title flips the direction";
    EXPECT_EQ(shownIds(tab), (QStringList{"b1", "a1", "s1", "w1"}));
    tab.sortBy(int(ExerciseSortOption::type));
    EXPECT_TRUE(tab.ascending());
    EXPECT_EQ(shownIds(tab), (QStringList{"a1", "b1", "s1", "w1"})) << "alternatives first, warm-ups among the supersets";
    EXPECT_EQ(toString(ExerciseSortOption::setCount), "ExerciseSortOption.setCount");

    // Selecting what a search lists is "all" only when it is the whole cache.
    tab.setSearch("BURN");
    EXPECT_EQ(shownIds(tab), QStringList{"s1"});
    tab.toggleSelectAll();
    EXPECT_TRUE(tab.allSelected());
    tab.toggleSelection("s1");
    tab.toggleSelection("s1");
    EXPECT_FALSE(tab.allSelected()) << "the selection holds fewer ids than the cache";
    tab.toggleSelection("b1"); // hidden by the search, selected before the search was typed
    EXPECT_EQ(tab.selectionText(), "2 exercise(s) selected");

    tab.massDeleteSelected();
    EXPECT_EQ(topTitle(), "Mass Delete Exercises");
    EXPECT_EQ(topMessage(), "Delete 2 exercise(s)? This cannot be undone.") << "the hidden template counts too";
    answerTop(true);
    drainEvents();
    EXPECT_EQ(std::set<std::string>(deleted.begin(), deleted.end()), (std::set<std::string>{"b1", "s1"}));
    EXPECT_TRUE(tab.selection().isEmpty());
    EXPECT_EQ(snackbars.message(), "2 exercise(s) deleted successfully");
}

TEST_F(ContentLibraryTest, TheCachedTemplateListKeepsEqualNamesInTheCachesOrderEitherWayAndThroughASearch)
{
    cached = {templateOf(baseJson("x1", "Squat")), templateOf(baseJson("x2", "Bench")), templateOf(baseJson("x3", "Squat")),
              templateOf(baseJson("x4", "Curl"))};
    ExercisesTabViewModel tab(services(), {});
    EXPECT_EQ(shownIds(tab), (QStringList{"x2", "x4", "x1", "x3"}));
    tab.sortBy(int(ExerciseSortOption::name));
    EXPECT_EQ(shownIds(tab), (QStringList{"x1", "x3", "x4", "x2"})) << "descending, the two squats still in the cache's order";
    tab.setSearch("sQU");
    EXPECT_EQ(shownIds(tab), (QStringList{"x1", "x3"})) << "a search keeps the direction and folds capitals";
    tab.setSearch("");

    // A new snapshot of the cache is placed anew: its names and their order are not the last one's.
    cached = {templateOf(baseJson("y1", "Row")), templateOf(baseJson("x2", "Bench")), templateOf(baseJson("y2", "Apple"))};
    publishCache();
    EXPECT_EQ(shownIds(tab), (QStringList{"y1", "x2", "y2"})) << "still descending";
    tab.sortBy(int(ExerciseSortOption::name));
    EXPECT_EQ(shownIds(tab), (QStringList{"y2", "x2", "y1"}));
}

TEST_F(ContentLibraryTest, TheCachedListsShowPlaceholdersUntilLoadedAndFollowTheCache)
{
    cacheLoaded = false;
    cached = fixtureTemplates();
    ExercisesTabViewModel tab(services(), {});
    EXPECT_TRUE(tab.showPlaceholders());
    EXPECT_EQ(tab.rowCount(), ExercisesTabViewModel::kPlaceholderRows);
    EXPECT_FALSE(tab.showEmptyState());

    ExercisesTemplateTabRefactoredViewModel library(services());
    EXPECT_FALSE(library.list()->isLoaded());
    cacheLoaded = true;
    cached.pop_back();
    publishCache();
    EXPECT_EQ(tab.rowCount(), 3);
    EXPECT_EQ(library.list()->shownRows().size(), 3u);
    library.list()->sortBy("type");
    EXPECT_EQ(library.list()->shownRows().front().cells[2], "Alternatives");

    std::vector<bool> menus;
    ContentLibraryServices s = services();
    s.openCreateMenu = [&](bool templateMode, auto) { menus.push_back(templateMode); };
    ExercisesTemplateTabRefactoredViewModel withMenu(s);
    withMenu.openCreateMenu();
    EXPECT_EQ(menus, std::vector<bool>{true}) << "its empty-state button opens the create menu too";
}

TEST_F(ContentLibraryTest, TheTemplatePickerHandsOverAndEditsOnlyTheKindsWithAnEditor)
{
    ContentLibraryServices s = services();
    s.templatePages.fetch = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
        TemplatePage page;
        page.items = {templateOf({{"type", "EMOM_TYPE"}, {"id", "e1"}, {"name", "EMOM"}}), templateOf(baseJson("b1", "Squat"))};
        page.totalCount = 2;
        return QtFuture::makeReadyFuture(page);
    };
    s.templatePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(TemplatePage{}); };
    std::vector<std::string> editors;
    s.openTemplateEditor = [&](const ValuePtr<ExerciseRoutine> &e, TemplateEditorOptions options, auto) {
        editors.push_back(e->id + (options.isDuplicating ? " copy" : ""));
    };
    ExercisesTemplateTabLazyViewModel library(s, {});
    drainEvents();
    library.list()->triggerAction(0, 0); // "Edit Exercise" on the EMOM
    EXPECT_TRUE(editors.empty());
    EXPECT_EQ(snackbars.message(), "Edit exercise functionality coming soon");
    library.list()->triggerAction(1, 1);
    EXPECT_EQ(editors, std::vector<std::string>{"b1 copy"});

    std::vector<std::string> picked;
    ExercisesTemplateTabLazyViewModel picker(
        s, {.onExerciseSelected = [&](const ValuePtr<ExerciseRoutine> &e) { picked.push_back(e->id); }, .showActions = false,
            .allowDragging = true});
    drainEvents();
    picker.list()->tapRow(1);
    EXPECT_EQ(picked, std::vector<std::string>{"b1"});
    EXPECT_EQ(editors.size(), 1u) << "a picker opens nothing";
    EXPECT_TRUE(picker.list()->actionLabels().isEmpty());
    const auto dragged = picker.list()->dragDataAt(1).value<DraggedExercise>();
    EXPECT_EQ(dragged.kind(), "exercise");
    EXPECT_EQ(dragged.id(), "b1");
}

TEST_F(ContentLibraryTest, CachedPrescriptionsSortByRestWithAbsentFirstAndSearchOnlyNames)
{
    std::vector<ExerciseBehavior> stored;
    for (auto [id, name, rest, repRange] : std::vector<std::tuple<const char *, const char *, std::optional<int64_t>, const char *>>{
             {"p1", "Strength", 180, "3-5"}, {"p2", "Hypertrophy", std::nullopt, "8-12"}, {"p3", "Endurance", 30, "15-20"}}) {
        ExerciseBehavior p = newPrescription();
        p.id = id;
        p.name = name;
        p.rest = rest;
        p.repRange = repRange;
        stored.push_back(p);
    }
    ContentLibraryServices s = services();
    s.prescriptions.prescriptions = [&] { return stored; };
    s.prescriptions.isLoaded = [] { return true; };
    PrescriptionsTabRefactoredViewModel tab(s);
    tab.list()->sortBy("rest");
    QStringList order;
    for (const ListRow &row : tab.list()->shownRows())
        order.append(row.id);
    EXPECT_EQ(order, (QStringList{"p2", "p3", "p1"}));
    tab.list()->setSearch("12");
    EXPECT_TRUE(tab.list()->shownRows().empty()) << "a text only in a rep range finds nothing";
    EXPECT_EQ(tab.list()->emptyTitle(), "No prescriptions found");
}

TEST_F(ContentLibraryTest, ThePickerKeepsUnknownInitialIdsUntilSelectAllAndTellsNotStartedFromNoProgress)
{
    auto program = [](const char *id, std::optional<std::string> uid, bool started) {
        auto schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::create());
        schedule->id = id;
        schedule->title = std::string("Program ") + id;
        schedule->uid = std::move(uid);
        schedule->isStarted = started;
        schedule->createdAt.reset();
        return schedule;
    };
    std::vector<SchedulePtr> schedules = {program("s2", "zed", true), program("s1", std::nullopt, false)};
    ContentLibraryServices s = services();
    s.cachedSchedules = [&] { return schedules; };
    s.schedulesLoaded = [] { return true; };
    s.getUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
    std::vector<QSet<QString>> reported;
    SchedulesTabRefactoredViewModel picker(s, {"s1", "gone"}, [&](const QSet<QString> &ids) { reported.push_back(ids); });
    drainEvents();
    GenericListViewModel &list = *picker.list();
    EXPECT_EQ(list.selectedIds(), (QSet<QString>{"s1", "gone"}));
    list.toggleItemSelection("s2");
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), (QSet<QString>{"s1", "s2", "gone"})) << "an id not in the cache stays reported";
    list.clearSelection();
    list.toggleSelectAll();
    EXPECT_EQ(reported.back(), (QSet<QString>{"s1", "s2"})) << "select-all replaces the set with the listed rows";

    list.sortBy("client");
    EXPECT_EQ(list.shownRows().front().id, "s1") << "templates (no owner) first";
    EXPECT_EQ(list.shownRows()[0].cells[2], "Not Started");
    EXPECT_EQ(list.shownRows()[1].cells[2], "0%");
    EXPECT_EQ(list.shownRows()[0].cells[1].toMap()["text"], "Template");
    EXPECT_EQ(list.shownRows()[1].cells[1].toMap()["text"], "Unknown");
    EXPECT_EQ(list.shownRows()[0].cells[3], "Unknown") << "no creation time";
    list.setSearch("zed");
    EXPECT_TRUE(list.shownRows().empty()) << "a client's name is not searched";
}

/// Shows a library made outside a window, then wide, narrow, reloaded narrow and wide again: the first page
/// holds, the rows there take the other layout's cells in place and say so as their cells, nothing is asked
/// for again, and a page that arrives later is made in the layout of the width there is.
template <typename Tab, typename Item, typename RowOf>
void expectTheCellsToFollowTheWidth(Tab &tab, const Item &item, RowOf rowOf, const std::function<size_t()> &loads,
                                    double narrowWidth)
{
    drainEvents();
    const size_t opening = loads();
    ASSERT_GT(opening, 0u);
    for (double width : {0.0, 1280.0})
        tab.setScreenWidth(width);
    drainEvents();
    EXPECT_EQ(loads(), opening) << "the first page, loaded wide, was already right";
    ASSERT_EQ(tab.list()->items().size(), 1u);
    const QVariantList wide = rowOf(item, false).cells, narrow = rowOf(item, true).cells;
    ASSERT_NE(wide, narrow);
    EXPECT_EQ(tab.list()->items().front().cells, wide);

    QSignalSpy told(tab.list(), &QAbstractItemModel::dataChanged);
    tab.setScreenWidth(narrowWidth);
    drainEvents();
    EXPECT_EQ(loads(), opening) << "a narrow window asks for no page of its own";
    EXPECT_EQ(tab.list()->items().front().cells, narrow);
    // Only the cells change: the row keeps its picture and the item its actions act on.
    EXPECT_EQ(tab.list()->items().front().leading, rowOf(item, true).leading);
    EXPECT_TRUE(tab.list()->items().front().item.has_value());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.front().at(2).template value<QList<int>>(), QList<int>{DataConnectLazyListViewModel::CellsRole});

    tab.list()->refresh();
    drainEvents();
    EXPECT_EQ(loads(), opening + 1);
    EXPECT_EQ(tab.list()->items().front().cells, narrow) << "a page read while narrow has the narrow cells";
    tab.setScreenWidth(1280);
    EXPECT_EQ(tab.list()->items().front().cells, wide);
    drainEvents();
    EXPECT_EQ(loads(), opening + 1);
}

/// A source of one page holding the item, counting the pages asked for.
template <typename Page, typename Item> auto pageOf(const Item &item, size_t &asked)
{
    return [item, &asked](auto &&...) {
        ++asked;
        Page page;
        page.items = {item};
        page.totalCount = 1;
        return QtFuture::makeReadyFuture(page);
    };
}

TEST_F(ContentLibraryTest, AWidthChangesTheCellsOfTheRowsInPlace)
{
    presets = {presetNamed("p1")};
    {
        SCOPED_TRACE("presets");
        PresetsTabLazyViewModel tab(services(), {});
        expectTheCellsToFollowTheWidth(tab, presets.front(), presetRow, [this] { return presetRequests.size(); },
                                       kNarrowScreenWidth - 1);
    }
    {
        SCOPED_TRACE("routines");
        RoutinesListLazyPageViewModel routines(services(), {});
        Routine routine = Routine::empty();
        routine.id = "r1";
        expectTheCellsToFollowTheWidth(
            routines, routine, [](Routine r, bool narrow) { return routineRow(r, narrow); },
            [this] { return size_t(routinePages); }, kNarrowScreenWidth - 1);
    }
    ContentLibraryServices s = services();
    size_t templatePages = 0, prescriptionPages = 0;
    const ValuePtr<ExerciseRoutine> exercise = templateOf(baseJson("t1", "Squat"));
    s.templatePages.fetch = pageOf<TemplatePage>(exercise, templatePages);
    ExerciseBehavior prescription = newPrescription();
    prescription.id = "rx1";
    prescription.repRange = "8-12";
    prescription.setCount = 3;
    s.prescriptionPages.fetch = pageOf<PrescriptionPage>(prescription, prescriptionPages);
    {
        SCOPED_TRACE("templates");
        ExercisesTemplateTabLazyViewModel tab(s, {});
        expectTheCellsToFollowTheWidth(
            tab, exercise, [](const ValuePtr<ExerciseRoutine> &e, bool small) { return templateRow(*e, small); },
            [&] { return templatePages; }, kSmallScreenWidth);
    }
    {
        SCOPED_TRACE("prescriptions");
        PrescriptionsTabLazyViewModel tab(s);
        expectTheCellsToFollowTheWidth(tab, prescription, prescriptionRow, [&] { return prescriptionPages; },
                                       kNarrowScreenWidth - 1);
    }
}

} // namespace
} // namespace movara::coaching
