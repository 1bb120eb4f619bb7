#include "components/pages/statistics-page/anatomy-painter.h"
#include "components/pages/statistics-page/statistics-figure-painters.h"
#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"
#include "components/shared/interactive-anatomy-view/anatomy-frame.h"
#include "components/shared/interactive-anatomy-view/anatomy-painter.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace movara;
using namespace movara::anatomy;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QSizeF kArea(192, 192 * 897.0 / 464);

const FigureRegion &regionOf(AnatomyFigure::Value figure, int number)
{
    for (const FigureRegion &region : figureGeometry(figure).regions)
        if (region.number == number)
            return region;
    throw std::out_of_range("no such region");
}

const FrameRegion &frameRegion(const AnatomyFrame &frame, int number)
{
    if (const FrameRegion *region = frame.region(number))
        return *region;
    throw std::out_of_range("no such region");
}

/// The four volume maps of one muscle group, "Side Shoulder" (male front region 41).
struct Volumes {
    std::optional<double> primary, primaryStretched, secondary, secondaryStretched;
};

SharedMuscleGroupVolume mapOf(const std::optional<double> &sets)
{
    auto map = std::make_shared<MuscleGroupVolume>();
    if (sets)
        (*map)["Side Shoulder"] = *sets;
    return map;
}

/// The statistics state's side of the figures, as plain maps.
class FakeVolumeSource : public statistics::AnatomyVolumeSource {
public:
    MuscleGroupVolume primary, secondary, primaryStretched, secondaryStretched;
    std::optional<std::string> selected;
    const MuscleGroupVolume &primaryMuscleGroupSets() const override { return primary; }
    const MuscleGroupVolume &secondaryMuscleGroupSets() const override { return secondary; }
    const MuscleGroupVolume &primaryStretchedMuscleGroupSets() const override { return primaryStretched; }
    const MuscleGroupVolume &secondaryStretchedMuscleGroupSets() const override { return secondaryStretched; }
    std::optional<std::string> selectedMuscleGroup() const override { return selected; }
};

enum class Family { interactive, statistics };

struct PaintCase {
    const char *name;
    Volumes volumes;
    TrainedStretchedFilter::Value filter;
    Brightness brightness;
    QRgb fill;
    const char *label; ///< nullptr: no label
};

class RegionPainting : public testing::TestWithParam<std::tuple<Family, PaintCase>> {};

TEST_P(RegionPainting, TintsAndLabelsTheRegionOfTheGroup)
{
    const auto &[family, c] = GetParam();
    FrameStyle style;
    style.brightness = c.brightness;
    AnatomyFrame frame;
    if (family == Family::interactive) {
        AnatomyViewState state({}, mapOf(c.volumes.primary), mapOf(c.volumes.primaryStretched),
                               mapOf(c.volumes.secondary), mapOf(c.volumes.secondaryStretched));
        state.setTrainedStretchedFilter(c.filter);
        frame = AnatomyFrame(MaleFrontAnatomyPainter(), kArea, style,
                             [&state](const auto &group) { return readRegion(state, *group); });
    } else {
        // The statistics state empties the kinds its filter leaves out; its figures have no filter of their own.
        FakeVolumeSource source;
        const auto fill = [&c](MuscleGroupVolume &map, const std::optional<double> &sets, VolumeKind kind) {
            if (sets && countsUnder(c.filter, kind))
                map["Side Shoulder"] = *sets;
        };
        fill(source.primary, c.volumes.primary, VolumeKind::primary);
        fill(source.primaryStretched, c.volumes.primaryStretched, VolumeKind::primaryStretched);
        fill(source.secondary, c.volumes.secondary, VolumeKind::secondary);
        fill(source.secondaryStretched, c.volumes.secondaryStretched, VolumeKind::secondaryStretched);
        frame = AnatomyFrame(statistics::MaleFrontAnatomyPainter(), kArea, style,
                             [&source](const auto &group) { return statistics::readRegion(&source, *group); });
    }
    const FrameRegion &region = frameRegion(frame, 41);
    EXPECT_EQ(region.fill, QColor::fromRgba(c.fill));
    EXPECT_EQ(region.label, c.label ? QString(c.label) : QString());
    if (c.label) { // Centred on the path's control-point bounds, not its tight bounds.
        EXPECT_EQ(region.labelRect.center(), region.path.controlPointRect().center());
    }
    // Another group is untouched.
    EXPECT_EQ(frameRegion(frame, 30).fill, QColor(0x67, 0x6D, 0x71));
    EXPECT_TRUE(frameRegion(frame, 30).label.isEmpty());
}

constexpr auto ALL = TrainedStretchedFilter::ALL;
constexpr auto TRAINED = TrainedStretchedFilter::TRAINED;
constexpr auto STRETCHED = TrainedStretchedFilter::STRETCHED;
constexpr auto light = Brightness::light;
constexpr auto dark = Brightness::dark;

INSTANTIATE_TEST_SUITE_P(
    , RegionPainting,
    testing::Combine(
        testing::Values(Family::interactive, Family::statistics),
        testing::Values(
            PaintCase{"primaryBeforeSecondary", {3, {}, 4, {}}, ALL, light, 0xFFFF4081, "5"},
            PaintCase{"zeroPrimaryDoesNotCount", {0, 2, 3, {}}, ALL, light, 0xFF448AFF, "2"},
            PaintCase{"halfASetShowsNoNumber", {{}, {}, 1, {}}, ALL, light, 0xFFF980BC, nullptr},
            PaintCase{"secondaryStretchedAlone", {{}, {}, {}, 3}, ALL, light, 0xFFACC1F0, "1"},
            PaintCase{"tieTakesStretched", {2, 2, 1, 1}, ALL, light, 0xFFFF4081, "2"},
            PaintCase{"primaryPaintsStretchedLabels", {3, 4, {}, {}}, ALL, light, 0xFFFF4081, "4"},
            PaintCase{"stretchedUnderTrained", {{}, 2, {}, 3}, TRAINED, light, 0xFF676D71, nullptr},
            PaintCase{"trainedUnderStretched", {2, {}, 3, {}}, STRETCHED, light, 0xFF676D71, nullptr},
            PaintCase{"notANumberNeverCounts", {kNaN, {}, 2, {}}, ALL, light, 0xFFF980BC, "1"},
            PaintCase{"onlyNotANumber", {kNaN, kNaN, {}, {}}, ALL, light, 0xFF676D71, nullptr},
            PaintCase{"nothing", {{}, {}, {}, {}}, ALL, light, 0xFF676D71, nullptr},
            PaintCase{"darkPrimaryStretched", {{}, 2, {}, {}}, ALL, dark, 0xFFA5B4FC, "2"},
            PaintCase{"darkSecondary", {{}, {}, 2, {}}, ALL, dark, 0xFFFF69AA, "1"},
            PaintCase{"darkSecondaryStretched", {{}, {}, {}, 2}, ALL, dark, 0xFF545B74, "1"})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param) == Family::interactive ? "interactive_" : "statistics_") +
               std::get<1>(info.param).name;
    });

/// A muscle map whose taps are recorded, over an interactive painter of the figure.
struct InteractiveMap {
    std::vector<std::optional<std::string>> taps;
    std::unique_ptr<AnatomyViewState> state;
    AnatomyPainter painter;

    InteractiveMap(AnatomyFigure::Value figure, std::optional<std::string> selected, AnatomyViewState::Options options = {})
    {
        auto volume = std::make_shared<MuscleGroupVolume>(MuscleGroupVolume{{"Abs", 4}, {"Lat", 2}, {"Bicep", 3}});
        state = std::make_unique<AnatomyViewState>(
            [this](const std::optional<std::string> &group, AnatomyViewState &) { taps.push_back(group); }, volume,
            nullptr, nullptr, nullptr, options);
        state->setSelectedMuscleGroup(std::move(selected));
        painter.setFigure(figure);
        painter.setSize(QSizeF(192, 192 * figureGeometry(figure).heightFactor));
        painter.setAnatomyState(state.get());
    }
};

void pressAt(QQuickItem &item, const QPointF &point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &press);
}

/// A point well inside the region: its label centre may lie outside a curved region.
QPointF centreOf(const AnatomyFigureCanvas &canvas, int number)
{
    return canvas.regionTapPoint(number).toPointF();
}

TEST(RegionTaps, ASelectedRegionSwallowsTapsAndOthersSelectOnce)
{
    InteractiveMap map(AnatomyFigure::MaleFront, "Abs");
    pressAt(map.painter, centreOf(map.painter, 7));
    EXPECT_TRUE(map.taps.empty());

    pressAt(map.painter, centreOf(map.painter, 38));
    EXPECT_EQ(map.taps, (std::vector<std::optional<std::string>>{"Bicep"}));
}

TEST(RegionTaps, GapsAndTheSilhouetteTakeNoTap)
{
    InteractiveMap map(AnatomyFigure::MaleFront, std::nullopt);
    const AnatomyFrame &frame = map.painter.frame();
    // The gap between the upper and the lower chest, halfway between the two outlines.
    const QPointF upper = centreOf(map.painter, 5);
    QPointF gap = upper;
    while (frame.hit(gap) && gap.y() < kArea.height())
        gap.ry() += 0.25;
    ASSERT_EQ(frame.hit(gap), nullptr);
    pressAt(map.painter, gap);
    // The silhouette between the abdominal regions, and the empty area beside the body.
    const QPointF onBody(kArea.width() * 0.5, kArea.height() * 0.35);
    ASSERT_TRUE(frame.outline()[0].contains(onBody));
    ASSERT_EQ(frame.hit(onBody), nullptr);
    pressAt(map.painter, onBody);
    pressAt(map.painter, QPointF(1, 1));
    EXPECT_TRUE(map.taps.empty());
}

TEST(RegionTaps, AnUnnamedRegionReportsNoGroupAndStaysGrey)
{
    InteractiveMap map(AnatomyFigure::MaleBack, std::nullopt);
    const FrameRegion &elbow = frameRegion(map.painter.frame(), 18);
    EXPECT_FALSE(elbow.muscleGroup.has_value());
    EXPECT_EQ(elbow.fill, QColor(0x67, 0x6D, 0x71));
    pressAt(map.painter, centreOf(map.painter, 18));
    EXPECT_EQ(map.taps, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST(RegionTaps, AnInnerLoopOfARegionTakesTapsByTheNonZeroRule)
{
    InteractiveMap map(AnatomyFigure::FemaleBack, std::nullopt);
    // The inner loop lies between the region's last curve and the straight line the close draws back.
    const FigurePathCommands &commands = regionOf(AnatomyFigure::FemaleBack, 8).commands;
    const PathCommand &loop = commands[commands.size() - 2];
    ASSERT_EQ(loop.kind, PathCommand::Kind::cubic);
    const QSizeF size = map.painter.size();
    const auto at = [&size](const FigurePoint &p) { return QPointF(p.x * size.width(), p.y * size.height()); };
    const QPointF start = at(commands.front().points[0]);
    const QPointF end = at(loop.points[2]);
    const QPointF curveMiddle = (start + 3 * at(loop.points[0]) + 3 * at(loop.points[1]) + end) / 8;
    const double t = (curveMiddle.x() - start.x()) / (end.x() - start.x());
    const QPointF chordBelowMiddle = start + t * (end - start);
    const QPointF insideLoop = (curveMiddle + chordBelowMiddle) / 2;

    QPainterPath evenOdd = frameRegion(map.painter.frame(), 8).path;
    evenOdd.setFillRule(Qt::OddEvenFill);
    ASSERT_FALSE(evenOdd.contains(insideLoop)) << "the point must lie in the loop";
    pressAt(map.painter, insideLoop);
    EXPECT_EQ(map.taps, (std::vector<std::optional<std::string>>{"Lat"}));
}

TEST(RegionTaps, EveryRegionOfTheSelectedGroupIsOutlined)
{
    InteractiveMap map(AnatomyFigure::MaleFront, "Abs");
    std::vector<int> outlined;
    int labelled = 0;
    for (const FrameRegion &region : map.painter.frame().regions())
        if (region.outlined) {
            outlined.push_back(region.number);
            // Of the eight small blocks some leave their label out, not to touch their neighbours'.
            if (!region.label.isEmpty()) {
                EXPECT_EQ(region.label, "4");
                ++labelled;
            }
        }
    EXPECT_GE(labelled, 4);
    EXPECT_EQ(outlined, (std::vector<int>{7, 8, 9, 13, 14, 15, 19, 20}));
    // One fill shape per region and one outline shape per selected region.
    EXPECT_EQ(map.painter.frame().shapes().size(), 60u + 8u);
}

/// The selected regions with their white outline, stroked along either the region's curves or the frame's edge.
QImage outlinedRegionsImage(const AnatomyFrame &frame, bool alongTheCurves)
{
    QImage image(kArea.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 5);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    for (const FrameRegion &region : frame.regions())
        if (region.outlined) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(region.fill);
            painter.drawPath(region.path);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(alongTheCurves ? region.path : region.outlineEdge);
        }
    return image;
}

TEST(RegionTaps, TheOutlineAlongTheEdgeLooksAsAlongTheCurves)
{
    InteractiveMap map(AnatomyFigure::MaleFront, "Abs");
    const QImage curves = outlinedRegionsImage(map.painter.frame(), true);
    const QImage edge = outlinedRegionsImage(map.painter.frame(), false);
    // The straight pieces may shift the antialiased rim by a fraction of a pixel; a visible change is one
    // that no pixel of the other image's neighbourhood has.
    const auto near = [](QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) <= 64 && std::abs(qGreen(a) - qGreen(b)) <= 64 &&
                                                  std::abs(qBlue(a) - qBlue(b)) <= 64; };
    int curvesWhite = 0, edgeWhite = 0, visible = 0;
    for (int y = 1; y + 1 < curves.height(); ++y)
        for (int x = 1; x + 1 < curves.width(); ++x) {
            curvesWhite += qRed(curves.pixel(x, y)) == 255 && qGreen(curves.pixel(x, y)) == 255;
            edgeWhite += qRed(edge.pixel(x, y)) == 255 && qGreen(edge.pixel(x, y)) == 255;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = near(edge.pixel(x, y), curves.pixel(x + dx, y + dy));
            visible += !matched;
        }
    ASSERT_GT(curvesWhite, 500);
    EXPECT_NEAR(edgeWhite, curvesWhite, curvesWhite / 20) << "white pixels along the edge and the curves";
    EXPECT_LT(visible, curvesWhite / 100) << visible << " pixels differ visibly";
}

TEST(RegionTaps, HiddenVolumeTextRemovesLabelsOnly)
{
    InteractiveMap map(AnatomyFigure::MaleFront, "Abs", AnatomyViewState::Options{true, false});
    const FrameRegion &abs = frameRegion(map.painter.frame(), 7);
    EXPECT_TRUE(abs.label.isEmpty());
    EXPECT_TRUE(abs.outlined);
    EXPECT_EQ(abs.fill, QColor(0xFF, 0x40, 0x81));
    pressAt(map.painter, centreOf(map.painter, 38));
    EXPECT_EQ(map.taps.size(), 1u);
}

TEST(RegionTaps, TheStateAnnouncingRebuildsTheFrame)
{
    InteractiveMap map(AnatomyFigure::MaleFront, std::nullopt);
    EXPECT_FALSE(frameRegion(map.painter.frame(), 7).outlined);
    map.state->setSelectedMuscleGroup("Abs");
    map.state->notifyListeners();
    EXPECT_TRUE(frameRegion(map.painter.frame(), 7).outlined);
    map.state->setTrainedStretchedFilter(TrainedStretchedFilter::STRETCHED);
    EXPECT_EQ(frameRegion(map.painter.frame(), 7).fill, QColor(0x67, 0x6D, 0x71));
}

TEST(StatisticsFigure, WithoutAStateItPaintsGreyAndStillReportsTaps)
{
    statistics::AnatomyPainter painter;
    std::vector<std::pair<int, std::optional<std::string>>> taps;
    painter.setOnMuscleTap([&taps](int id, const std::optional<std::string> &group) { taps.emplace_back(id, group); });
    painter.setFigure(AnatomyFigure::MaleBack);
    painter.setSize(QSizeF(192, 365));
    for (const FrameRegion &region : painter.frame().regions()) {
        EXPECT_EQ(region.fill, QColor(0x67, 0x6D, 0x71)) << region.number;
        EXPECT_TRUE(region.label.isEmpty());
        EXPECT_FALSE(region.outlined);
    }
    pressAt(painter, centreOf(painter, 10));
    pressAt(painter, centreOf(painter, 42));
    EXPECT_EQ(taps, (std::vector<std::pair<int, std::optional<std::string>>>{{10, "Lat"}, {42, std::nullopt}}));
}

TEST(StatisticsFigure, ReadsTheSelectionAndRepaintsOnRequest)
{
    FakeVolumeSource source;
    source.primary["Lat"] = 2;
    source.selected = "Lat";
    statistics::AnatomyPainter painter;
    int taps = 0;
    painter.setOnMuscleTap([&taps](int, const auto &) { ++taps; });
    painter.setFigure(AnatomyFigure::MaleBack);
    painter.setSize(QSizeF(192, 365));
    painter.setSource(&source);
    EXPECT_TRUE(frameRegion(painter.frame(), 10).outlined);
    EXPECT_EQ(frameRegion(painter.frame(), 10).label, "2");
    pressAt(painter, centreOf(painter, 10));
    EXPECT_EQ(taps, 0);

    source.selected.reset();
    painter.repaint();
    EXPECT_FALSE(frameRegion(painter.frame(), 10).outlined);
    pressAt(painter, centreOf(painter, 10));
    EXPECT_EQ(taps, 1);
}

/// A statistics figure that counts how often it builds its frame.
class CountingFigure : public statistics::AnatomyPainter {
public:
    mutable int builds = 0;

protected:
    AnatomyFrame buildFrame(const QSizeF &size, const FrameStyle &style) const override
    {
        ++builds;
        return statistics::AnatomyPainter::buildFrame(size, style);
    }
};

/// A back figure set up as a page makes it, one property after another; styled, in the dark brightness and a
/// bold label font too.
void makeBackFigure(CountingFigure &painter, const FakeVolumeSource &source, bool styled)
{
    painter.setFigure(AnatomyFigure::MaleBack);
    painter.setSize(QSizeF(192, 365));
    if (styled) {
        painter.setDark(true);
        QFont font;
        font.setBold(true);
        painter.setLabelFont(font);
    }
    painter.setSource(&source);
}

TEST(StatisticsFigure, BuildsOnceForTheChangesMadeBeforeItIsRead)
{
    FakeVolumeSource source;
    source.primary["Lat"] = 2;
    CountingFigure painter;
    makeBackFigure(painter, source, true);
    EXPECT_EQ(frameRegion(painter.frame(), 10).label, "2");
    EXPECT_EQ(painter.builds, 1);
    pressAt(painter, centreOf(painter, 10));
    EXPECT_EQ(painter.builds, 1);
}

struct RepaintCase {
    const char *name;
    std::function<void(FakeVolumeSource &)> change;
    int builds;
    const char *label;
};

class StatisticsFigureRepaint : public testing::TestWithParam<RepaintCase> {};

TEST_P(StatisticsFigureRepaint, BuildsAgainOnlyWhenWhatItShowsChanged)
{
    FakeVolumeSource source;
    source.primary["Lat"] = 2;
    CountingFigure painter;
    makeBackFigure(painter, source, false);
    (void)painter.frame();
    const int before = painter.builds;
    GetParam().change(source);
    painter.repaint();
    EXPECT_EQ(frameRegion(painter.frame(), 10).label, GetParam().label);
    EXPECT_EQ(frameRegion(painter.frame(), 10).outlined, source.selected == "Lat");
    EXPECT_EQ(painter.builds - before, GetParam().builds);
}

INSTANTIATE_TEST_SUITE_P(
    , StatisticsFigureRepaint,
    testing::Values(RepaintCase{"sameSets", [](FakeVolumeSource &) {}, 0, "2"},
                    RepaintCase{"sameSetsWrittenAgain", [](FakeVolumeSource &s) { s.primary = {{"Lat", 2}}; }, 0, "2"},
                    RepaintCase{"moreSets", [](FakeVolumeSource &s) { s.primary["Lat"] = 5; }, 1, "5"},
                    RepaintCase{"anotherKind", [](FakeVolumeSource &s) { s.secondary["Lat"] = 7; }, 1, "5"},
                    RepaintCase{"anotherGroup", [](FakeVolumeSource &s) { s.primary["Trap"] = 1; }, 1, "2"},
                    RepaintCase{"selection", [](FakeVolumeSource &s) { s.selected = "Lat"; }, 1, "2"},
                    RepaintCase{"noSets", [](FakeVolumeSource &s) { s.primary.clear(); }, 1, ""}),
    [](const auto &info) { return std::string(info.param.name); });

class EveryGroupTrained : public testing::TestWithParam<std::tuple<AnatomyFigure::Value, double>> {};

// With every group trained, as a long history leaves the heat map, each region wants a two-digit label; at the
// narrow widths of the statistics overview neighbours' labels came to lie on each other.
TEST_P(EveryGroupTrained, NoTwoLabelsTouchAndTheLargerRegionKeepsItsLabel)
{
    const auto &[figure, width] = GetParam();
    FakeVolumeSource source;
    for (const FigureRegion &region : figureGeometry(figure).regions)
        if (region.muscleGroup)
            source.primary[*region.muscleGroup] = 21;
    FrameStyle style;
    style.labelFont.setPixelSize(10);
    const AnatomyFrame frame(*statistics::figurePainter(figure), QSizeF(width, width * 1.93), style,
                             [&source](const auto &group) { return statistics::readRegion(&source, *group); });
    std::vector<const FrameRegion *> labelled;
    for (const FrameRegion &region : frame.regions())
        if (!region.label.isEmpty())
            labelled.push_back(&region);
    ASSERT_FALSE(labelled.empty());
    for (size_t i = 0; i < labelled.size(); ++i)
        for (size_t j = i + 1; j < labelled.size(); ++j)
            EXPECT_FALSE(labelled[i]->labelRect.intersects(labelled[j]->labelRect))
                << labelled[i]->number << " and " << labelled[j]->number;
    // The largest named region is never the one left out.
    const FrameRegion *largest = nullptr;
    for (const FrameRegion &region : frame.regions()) {
        const auto area = [](const FrameRegion &r) { return r.path.controlPointRect().width() * r.path.controlPointRect().height(); };
        if (region.muscleGroup && (!largest || area(region) > area(*largest)))
            largest = &region;
    }
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->label, "21");
}

INSTANTIATE_TEST_SUITE_P(, EveryGroupTrained,
                         testing::Combine(testing::Values(AnatomyFigure::MaleFront, AnatomyFigure::MaleBack,
                                                          AnatomyFigure::FemaleFront, AnatomyFigure::FemaleBack),
                                          testing::Values(120.0, 232.0)));

TEST(FigureRegions, AreNamedAsTheMapsNameThem)
{
    EXPECT_EQ(regionOf(AnatomyFigure::MaleFront, 21).muscleGroup, "Calf (Gastrocnemius)");
    EXPECT_EQ(regionOf(AnatomyFigure::MaleFront, 23).muscleGroup, "Calf (Soleus)");
    EXPECT_THROW(regionOf(AnatomyFigure::MaleFront, 29), std::out_of_range);
    EXPECT_EQ(regionOf(AnatomyFigure::FemaleFront, 35).muscleGroup, "Calf (Gastrocnemius)");
    EXPECT_EQ(regionOf(AnatomyFigure::MaleBack, 42).muscleGroup, std::nullopt);
    EXPECT_EQ(regionOf(AnatomyFigure::FemaleBack, 13).muscleGroup, std::nullopt);
    EXPECT_EQ(regionOf(AnatomyFigure::FemaleBack, 32).muscleGroup, "Lat");
}

TEST(FigureRegions, ScaleWithTheirArea)
{
    const FigurePathCommands &commands = regionOf(AnatomyFigure::MaleFront, 41).commands;
    const QRectF small = figurePath(commands, QSizeF(100, 200)).controlPointRect();
    const QRectF large = figurePath(commands, QSizeF(200, 400)).controlPointRect();
    EXPECT_NEAR(large.left(), 2 * small.left(), 1e-9);
    EXPECT_NEAR(large.bottom(), 2 * small.bottom(), 1e-9);
    EXPECT_EQ(figurePath(commands, QSizeF(100, 200)).fillRule(), Qt::WindingFill);
}

} // namespace
