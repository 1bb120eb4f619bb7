// One chip dragged to the next day in the custom split builder over a two-week split with six chips a day,
// in the software renderer: the builder's move (its state, its day model and the chips the page remakes),
// and the same move followed by the next frame. Beside each, in the same run, the same move on a plain
// Qt Quick ListModel of days holding ListModels of chips shown by Repeaters of plain chips ("bare_us");
// "ratio" is the builder over the bare view. Each iteration is one drag; a drag forth is followed by the
// drag back, so the week keeps six chips a day.
//
//   build-release/bin/split_builder_drag_benchmark      (a Release build gives the meaningful numbers)

#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/schedule-split-builder.state.h"
#include "quick-benchmark.h"
#include "shown-view.h"
#include "side-by-side.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

using namespace movara;

namespace {

constexpr QSize kWindow{1280, 800};
constexpr int kDays = 14;
/// Day d holds every one of these but the (d mod 7)th: six chips a day.
const std::array<std::string, 7> kValues{"upper", "lower", "core", "chest", "back", "quads", "hamstrings"};

ScheduleSplitBuilderState::Split twoWeeks()
{
    ScheduleSplitBuilderState::Split split(kDays);
    for (int day = 0; day < kDays; ++day)
        for (int value = 0; value < int(kValues.size()); ++value)
            if (value != day % 7)
                split[size_t(day)].push_back(kValues[size_t(value)]);
    return split;
}

/// The drags in turn: the chip the next day lacks goes there from its neighbour, and back again.
struct Drag {
    int source;
    int target;
    std::string value;
};

Drag dragNumber(long step)
{
    const int pair = int((step / 2) % (kDays - 1));
    const std::string &value = kValues[size_t((pair + 1) % 7)];
    return step % 2 == 0 ? Drag{pair, pair + 1, value} : Drag{pair + 1, pair, value};
}

const QByteArray kOurs = R"(
    import QtQuick
    import Movara.PersonalProgramQuestionnairePage
    ScheduleSplitBuilderPage {}
)";

// The same days and chips, as plain ListModels shown by Repeaters of plain items of the chip's shape.
const QByteArray kBare = R"(
    import QtQuick
    Item {
        id: root
        required property var week
        ListModel { id: days }
        Component.onCompleted: { for (const day of root.week) days.append(day) }
        function move(from, value, to) {
            const source = days.get(from).chips
            for (let i = 0; i < source.count; ++i) {
                if (source.get(i).value !== value)
                    continue
                const label = source.get(i).label
                source.remove(i)
                const target = days.get(to).chips
                target.append({ value: value, label: label })
                return target.count
            }
            return -1
        }
        Grid {
            y: 56
            width: root.width
            flow: Grid.TopToBottom
            rows: 7
            columnSpacing: 11
            Repeater {
                model: days
                delegate: Column {
                    id: day
                    required property string header
                    required property var chips
                    width: (root.width - 11) / 2
                    Rectangle {
                        width: day.width; height: 24; color: "#eeeeee"
                        Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: day.header }
                    }
                    Flow {
                        width: day.width
                        spacing: 4
                        Repeater {
                            model: day.chips
                            delegate: Rectangle {
                                required property string label
                                width: row.implicitWidth + 16; height: row.implicitHeight + 8; radius: 20
                                color: "#3060ff"
                                Row {
                                    id: row
                                    x: 8; y: 4; spacing: 4
                                    Text { text: parent.parent.label; color: "white" }
                                    Text { text: "x"; color: "white" }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
)";

/// Compiles the view once and waits for the types it loads in the background, so that the timed views are
/// made from a ready component.
bool compiled(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("benchmark.qml"));
    while (component.isLoading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!component.isReady())
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return component.isReady();
}

struct Views {
    Views(QQmlEngine &engine)
        : ready(compiled(engine, kOurs) && compiled(engine, kBare)),
          builder(std::make_unique<ScheduleSplitBuilderState>(twoWeeks(), Json::object(), nullptr, nullptr)),
          ours(engine, kOurs, {{"builder", QVariant::fromValue(builder.get())}}, kWindow),
          bare(engine, kBare, {{"week", bareWeek()}}, kWindow)
    {
        ours.window().grabWindow();
        bare.window().grabWindow();
    }

    static QVariantList bareWeek()
    {
        QVariantList week;
        ScheduleSplitBuilderState titles(twoWeeks(), Json::object(), nullptr, nullptr);
        for (int day = 0; day < kDays; ++day) {
            QVariantList chips;
            for (const auto &chip : titles.days().chips(day)->chips())
                chips.append(QVariantMap{{"value", chip.value}, {"label", chip.label}});
            week.append(QVariantMap{{"header", titles.days().header(day)}, {"chips", chips}});
        }
        return week;
    }

    int moveOurs(const Drag &drag)
    {
        builder->dragChip(drag.source, QString::fromStdString(drag.value), drag.target);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return builder->days().chips(drag.target)->rowCount();
    }

    int moveBare(const Drag &drag)
    {
        QVariant count;
        QMetaObject::invokeMethod(bare.item(), "move", Q_RETURN_ARG(QVariant, count),
                                  Q_ARG(QVariant, QVariant(drag.source)),
                                  Q_ARG(QVariant, QVariant(QString::fromStdString(drag.value))),
                                  Q_ARG(QVariant, QVariant(drag.target)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return count.toInt();
    }

    bool ready;
    std::unique_ptr<ScheduleSplitBuilderState> builder;
    benchmarks::ShownView ours;
    benchmarks::ShownView bare;
};

QQmlEngine *theEngine = nullptr;

void BM_DragAChip(benchmark::State &state)
{
    Views views(*theEngine);
    long ourStep = 0, bareStep = 0;
    bench::sideBySide(
        state, "bare_us", 1e6, [&] { return views.moveOurs(dragNumber(ourStep++)); },
        [&] { return views.moveBare(dragNumber(bareStep++)); }, "the two views hold different weeks");
}
BENCHMARK(BM_DragAChip)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DragAChipToTheNextFrame(benchmark::State &state)
{
    Views views(*theEngine);
    long ourStep = 0, bareStep = 0;
    bench::sideBySide(
        state, "bare_us", 1e6,
        [&] {
            const int count = views.moveOurs(dragNumber(ourStep++));
            views.ours.window().grabWindow();
            return count;
        },
        [&] {
            const int count = views.moveBare(dragNumber(bareStep++));
            views.bare.window().grabWindow();
            return count;
        },
        "the two views hold different weeks");
}
BENCHMARK(BM_DragAChipToTheNextFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmarks::QuickBenchmark quick(argc, argv);
    theEngine = &quick.engine;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
