// The program editor's schedule list and its schedule picker over a program of 1,000 schedules in the
// software renderer: the list made and shown to its first frame, and the picker opened over a shown editor to
// its first frame, each beside a bare ListView of the same rows (the view model's own row maps, shown as plain
// rectangles with their texts at the row height the view measured) made and shown in the same run. Reports the
// medians, their ratios and how many rows each view made: a lazy list makes only those in view.
//
//   build-release/bin/program_editor_schedules_benchmark      (a Release build gives the meaningful numbers)
#include "components/pages/edit-program-page/edit-program-page.view-model.h"
#include "first-frame.h"
#include "models/content/program/program.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "shown-view.h"
#include "software-rendering.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Only the editor's module and those it imports: the benchmark links no more of the App than the view needs.
void qml_register_types_Movara_Texts();
void qml_register_types_Movara_Blocs();
void qml_register_types_Movara_Router();
void qml_register_types_Movara_Shared();
void qml_register_types_Movara_EditProgramPage();

using namespace movara;
using movara::benchmarks::median;
using movara::benchmarks::findItem;
using movara::benchmarks::ShownView;

namespace {

constexpr int kSchedules = 1000;
constexpr int kOpenings = 21;
constexpr QSize kWindow{1280, 800};

std::map<std::string, SchedulePtr> schedules()
{
    std::map<std::string, SchedulePtr> all;
    for (int i = 0; i < kSchedules; ++i) {
        const std::string id = "schedule-" + std::to_string(i);
        all[id] = SequentialSchedule::fromJson(
            {{"id", id}, {"title", "Block " + std::to_string(i)}, {"isTemplate", true}, {"templatePhases", Json::array()}});
    }
    return all;
}

EditProgramPageViewModel::Services editorServices(const std::map<std::string, SchedulePtr> &cache)
{
    Json ids = Json::array();
    for (const auto &[id, schedule] : cache)
        ids.push_back(id);
    const Program program = Program::fromJson({{"id", "p1"}, {"name", "Strength Foundations"}, {"scheduleIds", ids}});
    EditProgramPageViewModel::Services s;
    s.getProgram = [program](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Program>(program)); };
    s.getScheduleSync = [&cache](const std::string &id) {
        const auto found = cache.find(id);
        return found == cache.end() ? SchedulePtr() : found->second;
    };
    s.pickableSchedules = [&cache] {
        std::vector<SchedulePtr> all;
        for (const auto &[id, schedule] : cache)
            all.push_back(schedule);
        return all;
    };
    return s;
}

struct Made {
    int rows = -1;
    int firstRowHeight = 48;
};

/// How many rows the list made, and the height of its first.
Made madeRows(QQuickWindow &window, const char *listName)
{
    QQuickItem *list = findItem(window.contentItem(), QString::fromLatin1(listName));
    if (!list)
        return {};
    Made made{0, 48};
    for (QQuickItem *child : qvariant_cast<QQuickItem *>(list->property("contentItem"))->childItems()) {
        const QString name = child->objectName();
        if (name.startsWith(QStringLiteral("scheduleRow_")) || name.startsWith(QStringLiteral("pickerRow_")) ||
            name == QStringLiteral("bareRow"))
            ++made.rows;
        if (name.endsWith(QStringLiteral("Row_0")))
            made.firstRowHeight = int(child->height());
    }
    return made;
}

/// A bare ListView of the given rows at the given height: a rectangle with the row's title and its second text.
QByteArray bareList(int rowHeight, const char *secondText)
{
    return QByteArray(R"(
        import QtQuick
        Item {
            required property var model
            ListView {
                objectName: "bareRows"
                anchors.fill: parent
                clip: true
                model: parent.model
                delegate: Rectangle {
                    required property var modelData
                    objectName: "bareRow"
                    width: ListView.view.width; height: )") +
           QByteArray::number(rowHeight) + R"(; radius: 12; color: "#eeeeee"
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text { text: modelData.title }
                        Text { text: String()" + secondText + R"() }
                    }
                }
            }
        })";
}

struct Side {
    std::vector<double> ours;
    std::vector<double> bare;
    int oursMade = 0;
    int bareMade = 0;
};

struct Opened {
    double ms;
    Made made;
};

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

/// Makes the view, renders its first frame and answers the time it took and what its list made.
Opened open(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties, const char *listName)
{
    QElapsedTimer timer;
    timer.start();
    ShownView view(engine, qml, properties, kWindow);
    view.window().grabWindow();
    const double ms = msSince(timer);
    return {ms, madeRows(view.window(), listName)};
}

/// Opens the picker over a shown editor view and renders its first frame: the time the picker took.
Opened openPicker(QQmlEngine &engine, const QByteArray &qml, EditProgramPageViewModel &model)
{
    ShownView view(engine, qml, {{"model", QVariant::fromValue(&model)}}, kWindow);
    view.window().grabWindow();
    QElapsedTimer timer;
    timer.start();
    model.openSchedulePicker();
    view.window().grabWindow();
    const double ms = msSince(timer);
    return {ms, madeRows(view.window(), "pickerRows")};
}

void report(const char *what, const Side &side)
{
    std::printf("%-20s ours median %8.2f ms (%d rows made), bare ListView %8.2f ms (%d rows made), ratio %.2f\n", what,
                median(side.ours), side.oursMade, median(side.bare), side.bareMade, median(side.ours) / median(side.bare));
}

} // namespace

int main(int argc, char **argv)
{
    const movara::benchmarks::SoftwareRendering rendering;
    QGuiApplication application(argc, argv);
    qml_register_types_Movara_Texts();
    qml_register_types_Movara_Blocs();
    qml_register_types_Movara_Router();
    qml_register_types_Movara_Shared();
    qml_register_types_Movara_EditProgramPage();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const std::map<std::string, SchedulePtr> cache = schedules();

    const QByteArray selectedList = R"(
        import QtQuick
        import Movara.EditProgramPage
        Item {
            id: root
            required property EditProgramPageViewModel model
            SelectedSchedulesList { anchors.fill: parent; model: root.model }
        })";
    const QByteArray picker = R"(
        import QtQuick
        import Movara.EditProgramPage
        Item {
            id: root
            required property EditProgramPageViewModel model
            SchedulePickerDialog { model: root.model }
        })";

    Side list, pick;
    std::vector<double> rowMaps;
    for (int run = 0; run < kOpenings; ++run) {
        EditProgramPageViewModel model(editorServices(cache), "p1");
        // The program arrives through a continuation on the event loop.
        for (int turn = 0; turn < 100 && model.status() != EditProgramPageViewModel::Status::Editing; ++turn)
            QCoreApplication::processEvents();
        if (model.scheduleRows().size() != kSchedules) {
            std::fprintf(stderr, "the editor lists %lld schedules, not %d\n", qlonglong(model.scheduleRows().size()),
                         kSchedules);
            return 1;
        }
        {
            QElapsedTimer timer;
            timer.start();
            (void)model.scheduleRows();
            rowMaps.push_back(msSince(timer));
        }
        const Opened listed = open(engine, selectedList, {{"model", QVariant::fromValue(&model)}}, "scheduleRows");
        const Opened listedBare = open(engine, bareList(listed.made.firstRowHeight, "modelData.kind"),
                                       {{"model", model.scheduleRows()}}, "bareRows");
        list.ours.push_back(listed.ms);
        list.bare.push_back(listedBare.ms);
        list.oursMade = listed.made.rows;
        list.bareMade = listedBare.made.rows;

        const Opened picked = openPicker(engine, picker, model);
        const QVariantList pickerRows = model.pickerRows();
        model.dismissPicker();
        if (pickerRows.size() != kSchedules) {
            std::fprintf(stderr, "the picker offers %lld schedules, not %d\n", qlonglong(pickerRows.size()), kSchedules);
            return 1;
        }
        const Opened pickedBare =
            open(engine, bareList(picked.made.firstRowHeight, "modelData.checked"), {{"model", pickerRows}}, "bareRows");
        pick.ours.push_back(picked.ms);
        pick.bare.push_back(pickedBare.ms);
        pick.oursMade = picked.made.rows;
        pick.bareMade = pickedBare.made.rows;
    }
    std::printf("%d schedules, %d openings each\n", kSchedules, kOpenings);
    report("selected schedules", list);
    report("schedule picker", pick);
    std::printf("  of the list's opening, the view model's 1,000 row maps: median %.2f ms\n", median(rowMaps));
    return 0;
}
