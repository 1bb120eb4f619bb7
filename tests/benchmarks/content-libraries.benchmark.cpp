// The workspace's content libraries:
//  - opening: each paged library (presets, templates, prescriptions, routines, and the knowledge page's
//    lecture table) made over a source of 10,000 rows and drawn with its first page of 50, in the software
//    renderer, beside a bare ListView drawing the same 50 rows (three texts each) in the same run;
//  - the athlete's lecture list over the same 10,000 lectures, opened with its first page of 20 (its search
//    card, its rows with their Markdown bodies as plain text), beside a bare ListView of the same 20 rows;
//  - the add-exercise menu's cached list: 2,000 cached templates searched and sorted by the list's model,
//    beside std::stable_sort and a plain substring filter over the same names.
// Each figure is a median over many runs; the ratios are the cost of everything around the bare work.
//   build-release/bin/content_libraries_benchmark [width]   (a Release build gives the meaningful numbers)
// The window is 1280 pixels wide unless a width is given: below 576 the libraries show their narrow rows.

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/exercises-tab.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/prescriptions-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/pages/knowledge/coaching-lectures-list-lazy-page.h"
#include "components/pages/knowledge/lecture-list-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/list-row.h"
#include "i18n/translations.generated.h"
#include "root/qml-registration.h"

#include "bare-table.h"
#include "quick-benchmark.h"
#include "shown-view.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace movara;
using namespace movara::coaching;
using movara::benchmarks::findItem;

namespace {

constexpr int kRows = 10'000;
constexpr int kTemplates = 2'000;
constexpr int kRuns = 20;
QSize kWindow{1280, 800};

class AcceptingFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// The slice a server would answer for the page, with the full count.
template <typename Page, typename Item> QFuture<Page> slice(const std::vector<Item> &all, int64_t limit, int64_t offset)
{
    Page page;
    const auto begin = all.begin() + std::min<int64_t>(offset, int64_t(all.size()));
    const auto end = all.begin() + std::min<int64_t>(offset + limit, int64_t(all.size()));
    page.items.assign(begin, end);
    page.totalCount = int64_t(all.size());
    page.hasMore = offset + int64_t(page.items.size()) < page.totalCount;
    return QtFuture::makeReadyFuture(page);
}

/// Makes the view from its component in a window and draws its first full frame; milliseconds until then.
/// The view's list of that name must show at least `rows` rows by then.
double open(QQmlComponent &component, const QString &property, QObject *model, const QString &listName = QStringLiteral("listRows"),
            int rows = 50)
{
    QQuickWindow window;
    window.resize(kWindow);
    window.show();
    window.grabWindow();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{property, QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(window.contentItem());
    item->setSize(kWindow);
    settle();
    window.grabWindow();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QQuickItem *list = findItem(item, listName);
    if (!list || list->property("count").toInt() < rows) {
        std::fprintf(stderr, "the list shows %d rows\n", list ? list->property("count").toInt() : -1);
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    movara::benchmarks::QuickBenchmark quick(argc, argv);
    QGuiApplication &application = quick.application;
    if (const QStringList arguments = application.arguments(); arguments.size() > 1 && arguments[1].toInt() > 0)
        kWindow.setWidth(arguments[1].toInt());
    QQmlEngine &engine = quick.engine;
    AcceptingFeedback feedback;
    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), {});
    SnackbarHost snackbars;

    std::vector<ExercisePreset> presets;
    ExerciseRoutineList templates;
    std::vector<ExerciseBehavior> prescriptions;
    std::vector<Routine> routines;
    std::vector<Tutor> lectures;
    static const char *const kMediaTypes[] = {"video", "image", ""};
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(100000 + i);
        ExercisePreset preset = ExercisePreset::skeleton();
        preset.isSkeleton = false;
        preset.id = "p" + n;
        preset.name = "Preset " + n;
        preset.availability = i % 3 ? "private" : "public";
        preset.createdAt = 1'700'000'000'000 + i;
        presets.push_back(preset);
        templates.push_back(exerciseFromJson({{"type", "BASE_EXERCISE"}, {"id", "t" + n}, {"name", "Template " + n}, {"sets", i % 5}}));
        ExerciseBehavior prescription = newPrescription();
        prescription.id = "rx" + n;
        prescription.name = "Prescription " + n;
        prescription.repRange = "8-12";
        prescription.setCount = 3;
        prescriptions.push_back(prescription);
        Routine routine = Routine::empty();
        routine.id = "r" + n;
        routine.setName("Routine " + n);
        routine.availability = "public";
        routines.push_back(routine);
        Tutor lecture;
        lecture.id = "l" + n;
        lecture.title = "Lecture " + n;
        lecture.body = "**Bracing** before the lift: breathe in, tighten the trunk and keep the ribs down while the bar "
                       "moves. Lecture " + n + ".";
        if (*kMediaTypes[i % 3])
            lecture.mediaType = kMediaTypes[i % 3];
        lecture.availability = i % 2 ? "private" : "public";
        lecture.createdAt = 1'700'000'000'000 + i;
        lectures.push_back(lecture);
    }
    ContentLibraryServices s;
    s.fetchPresets = [&](int64_t limit, int64_t offset, const PresetFilters &, bool, const std::optional<std::string> &) {
        return slice<PresetPage>(presets, limit, offset);
    };
    s.searchPresets = [&](auto &&...) { return slice<PresetPage>(presets, 50, 0); };
    s.templatePages = {[&](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
                           return slice<TemplatePage>(templates, limit, offset);
                       },
                       [&](auto &&...) { return slice<TemplatePage>(templates, 50, 0); }};
    s.prescriptionPages = {[&](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
                               return slice<PrescriptionPage>(prescriptions, limit, offset);
                           },
                           [&](auto &&...) { return slice<PrescriptionPage>(prescriptions, 50, 0); }};
    s.routinePages = {[&](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
                          return slice<RoutinePage>(routines, limit, offset);
                      },
                      [&](auto &&...) { return slice<RoutinePage>(routines, 50, 0); }};
    ExerciseRoutineList cached(templates.begin(), templates.begin() + kTemplates);
    s.templates.exercises = [&] { return cached; };
    s.templates.isLoaded = [] { return true; };
    s.dialogs = &dialogs;
    s.snackbars = &snackbars;
    s.listFeedback = &feedback;
    knowledge::KnowledgeServices k;
    k.lecturePages = {[&](int64_t limit, int64_t offset, bool, const std::optional<std::string> &) {
                          return slice<knowledge::LecturePage>(lectures, limit, offset);
                      },
                      [&](auto &&...) { return slice<knowledge::LecturePage>(lectures, 50, 0); }};
    k.aiConfigured = [] { return false; };
    k.nowMs = [] { return int64_t(1'700'000'000'000 + kRows); };
    k.dialogs = &dialogs;
    k.snackbars = &snackbars;
    k.listFeedback = &feedback;

    QStringList rows;
    for (int i = 0; i < 50; ++i)
        rows.append(QString::fromStdString(presets[size_t(i)].name + "\t07.12.2025 05:46\tPublic"));
    QStringListModel bareModel(rows);
    QQmlComponent bareComponent(&engine);
    bareComponent.setData(movara::benchmarks::kBareTableQml, QUrl("bare.qml"));

    struct Library {
        const char *name;
        const char *qml;
        const char *property;
        std::function<QObject *()> make;
    };
    const Library libraries[] = {
        {"presets", "import Movara.CoachDashboard\nPresetsTabLazy {}\n", "tab",
         [&]() -> QObject * { return new PresetsTabLazyViewModel(s, {}, &application); }},
        {"templates", "import Movara.CoachDashboard\nExercisesTemplateTabLazy {}\n", "tab",
         [&]() -> QObject * { return new ExercisesTemplateTabLazyViewModel(s, {}, &application); }},
        {"prescriptions", "import Movara.CoachDashboard\nPrescriptionsTabLazy {}\n", "tab",
         [&]() -> QObject * { return new PrescriptionsTabLazyViewModel(s, &application); }},
        {"routines", "import Movara.CoachDashboard\nRoutinesListLazyPage {}\n", "model",
         [&]() -> QObject * { return new RoutinesListLazyPageViewModel(s, {}, &application); }},
        {"knowledge", "import Movara.Knowledge\nCoachingKnowledgeListPage {}\n", "model",
         [&]() -> QObject * { return new knowledge::CoachingLecturesListLazyPageViewModel(k, &application); }},
    };
    std::printf("rows per library: %d, runs: %d, window width: %d\n", kRows, kRuns, kWindow.width());
    for (const Library &library : libraries) {
        QQmlComponent component(&engine);
        component.setData(library.qml, QUrl(QString("%1.qml").arg(library.name)));
        std::vector<double> libraryMs, bareMs;
        for (int run = 0; run < kRuns; ++run) {
            libraryMs.push_back(open(component, library.property, library.make()));
            bareMs.push_back(open(bareComponent, "model", &bareModel));
        }
        std::printf("%-14s opening (first 50 drawn) median %8.3f ms   bare ListView %8.3f ms   ratio %.2f\n", library.name,
                    median(libraryMs), median(bareMs), median(libraryMs) / median(bareMs));
    }

    // The athlete's lecture list: its first page of 20 beside a bare list of the same 20 rows.
    {
        QStringList lectureRows;
        for (int i = 0; i < knowledge::LectureListPageViewModel::kPageSize; ++i) {
            const QVariantMap row = knowledge::lectureListRow(lectures[size_t(i)]);
            lectureRows.append(row.value("title").toString() + "\t" + row.value("body").toString() + "\t" +
                               row.value("badge").toString());
        }
        QStringListModel bareLectures(lectureRows);
        QQmlComponent component(&engine);
        component.setData("import Movara.Knowledge\nLectureListPage {}\n", QUrl("lectures.qml"));
        std::vector<double> listMs, bareListMs;
        for (int run = 0; run < kRuns; ++run) {
            listMs.push_back(open(component, "model", new knowledge::LectureListPageViewModel({k.lecturePages, {}, {}}, &application),
                                  QStringLiteral("lectureList"), knowledge::LectureListPageViewModel::kPageSize));
            bareListMs.push_back(open(bareComponent, "model", &bareLectures, QStringLiteral("listRows"),
                                      knowledge::LectureListPageViewModel::kPageSize));
        }
        std::printf("%-14s opening (first 20 drawn) median %8.3f ms   bare ListView %8.3f ms   ratio %.2f\n", "lecture list",
                    median(listMs), median(bareListMs), median(listMs) / median(bareListMs));
    }

    // The cached list: a search and a sort by name over 2,000 templates, against the same work on their names.
    ExercisesTabViewModel tab(s, {});
    std::vector<std::string> names;
    for (const auto &exercise : cached)
        names.push_back(exercise->localizedName());
    std::vector<double> tabMs, bareMs;
    size_t seen = 0;
    for (int run = 0; run < kRuns * 5; ++run) {
        const QString typed = run % 2 ? QStringLiteral("template 10") : QStringLiteral("template 1");
        QElapsedTimer timer;
        timer.start();
        tab.setSearch(typed);
        tab.sortBy(int(ExerciseSortOption::name));
        tabMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        seen += tab.shown().size();

        timer.start();
        std::vector<std::string> kept;
        const std::string needle = typed.toStdString();
        for (const std::string &name : names) {
            std::string lowered = name;
            std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
            if (lowered.find(needle) != std::string::npos)
                kept.push_back(name);
        }
        // The same direction the list's header now shows: a tap on the active title flips it.
        if (tab.ascending())
            std::stable_sort(kept.begin(), kept.end(), std::less<>());
        else
            std::stable_sort(kept.begin(), kept.end(), std::greater<>());
        bareMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        seen += kept.size();
    }
    std::printf("cached template list: %d templates, search + sort median %8.3f ms   stable_sort + substring filter "
                "%8.3f ms   ratio %.2f   (rows seen %zu)\n",
                kTemplates, median(tabMs), median(bareMs), median(tabMs) / median(bareMs), seen);
    return 0;
}
