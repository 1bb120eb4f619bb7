#include "components/pages/statistics-page/statistics-figure-painters.h"
#include "components/shared/interactive-anatomy-view/anatomy-figure-painters.h"
#include "components/shared/interactive-anatomy-view/anatomy-frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movara;
using namespace movara::anatomy;

namespace {

/// Records what a figure paints, in its order: "outline", then the region numbers.
class RecordingFigureCanvas : public FigureCanvas {
public:
    std::vector<std::string> calls;
    std::vector<QPainterPath> outline;

    void fillOutline(const QPainterPath &first, const QPainterPath &second) override
    {
        calls.push_back("outline");
        outline = {first, second};
    }
    void paintMuscle(int number, QPainterPath, const QSizeF &) override { calls.push_back(std::to_string(number)); }
};

std::vector<std::string> outlineThenRegions(int first, int last, int missing = 0)
{
    std::vector<std::string> calls{"outline"};
    for (int number = first; number <= last; ++number)
        if (number != missing)
            calls.push_back(std::to_string(number));
    return calls;
}

struct FigurePaintCase {
    const char *name;
    std::shared_ptr<FigurePainter> painter;
    std::vector<std::string> calls;
};

class FigurePaintCalls : public testing::TestWithParam<FigurePaintCase> {};

TEST_P(FigurePaintCalls, FillTheOutlineThenEveryRegionInAscendingNumber)
{
    const FigurePaintCase &c = GetParam();
    for (const QSizeF &size : {QSizeF(192, 192 * c.painter->geometry().heightFactor), QSizeF(0, 0), QSizeF(192, 0)}) {
        RecordingFigureCanvas canvas;
        c.painter->paint(canvas, size);
        EXPECT_EQ(canvas.calls, c.calls) << size.width() << "x" << size.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FigurePaintCalls,
    testing::Values(
        FigurePaintCase{"maleFront", std::make_shared<MaleFrontAnatomyPainter>(), outlineThenRegions(1, 61, 29)},
        FigurePaintCase{"maleBack", std::make_shared<MaleBackAnatomyPainter>(), outlineThenRegions(2, 49)},
        FigurePaintCase{"femaleFront", std::make_shared<FemaleFrontAnatomyPainter>(), outlineThenRegions(2, 61)},
        FigurePaintCase{"femaleBack", std::make_shared<FemaleBackAnatomyPainter>(), outlineThenRegions(2, 49)},
        FigurePaintCase{"statisticsMaleFront", std::make_shared<statistics::MaleFrontAnatomyPainter>(),
                        outlineThenRegions(1, 61, 29)},
        FigurePaintCase{"statisticsMaleBack", std::make_shared<statistics::MaleBackAnatomyPainter>(),
                        outlineThenRegions(2, 49)},
        FigurePaintCase{"statisticsFemaleFront", std::make_shared<statistics::FemaleFrontAnatomyPainter>(),
                        outlineThenRegions(2, 61)},
        FigurePaintCase{"statisticsFemaleBack", std::make_shared<statistics::FemaleBackAnatomyPainter>(),
                        outlineThenRegions(2, 49)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FigurePainterOutline, FillsBodyAndHeadInEachFiguresOrder)
{
    // The female back fills its head first; the others their body first.
    const QSizeF size(100, 200);
    for (const auto &[painter, headFirst] : {std::pair<std::shared_ptr<FigurePainter>, bool>{std::make_shared<MaleFrontAnatomyPainter>(), false},
                                             {std::make_shared<MaleBackAnatomyPainter>(), false},
                                             {std::make_shared<FemaleFrontAnatomyPainter>(), false},
                                             {std::make_shared<FemaleBackAnatomyPainter>(), true}}) {
        RecordingFigureCanvas canvas;
        painter->paintBackground(canvas, size);
        ASSERT_EQ(canvas.outline.size(), 2u);
        const QPainterPath &head = headFirst ? canvas.outline[0] : canvas.outline[1];
        const QPainterPath &body = headFirst ? canvas.outline[1] : canvas.outline[0];
        // The head is the small path at the top; the body reaches the feet.
        EXPECT_LT(head.boundingRect().bottom(), 0.15 * size.height()) << painter->figure();
        EXPECT_GT(body.boundingRect().bottom(), 0.99 * size.height()) << painter->figure();
    }
}

/// A frame of the figure with the volumes and the selection given, as both families read them.
AnatomyFrame figureFrameOf(const FigurePainter &painter, const std::map<std::string, double> &primary,
                           const std::optional<std::string> &selected = std::nullopt)
{
    const QSizeF size(464, 464 * painter.geometry().heightFactor);
    return AnatomyFrame(painter, size, FrameStyle{}, [&](const std::optional<std::string> &group) {
        RegionReading reading;
        if (const auto found = primary.find(*group); found != primary.end())
            reading.volumes.primary = found->second;
        reading.selected = group == selected;
        return reading;
    });
}

std::optional<std::string> figureGroupTappedAt(const AnatomyFrame &frame, int number)
{
    const HitShape *shape = frame.hit(*frame.regionTapPoint(number));
    if (!shape || !shape->region)
        return "(no region)";
    return frame.regions()[*shape->region].muscleGroup;
}

std::vector<int> figureOutlinedRegions(const AnatomyFrame &frame)
{
    std::vector<int> outlined;
    for (const FrameRegion &region : frame.regions())
        if (region.outlined)
            outlined.push_back(region.number);
    return outlined;
}

TEST(MaleFigures, LabelRegionOneAtItsBoxCentreAndNameTheCalvesApart)
{
    const AnatomyFrame front = figureFrameOf(MaleFrontAnatomyPainter(), {{"Quadrizeps", 3}});
    const QPointF centre = *front.regionCentre(1);
    EXPECT_NEAR(centre.x() / 464, 0.3355, 0.00005);
    EXPECT_NEAR(centre.y() / (464 * 897.0 / 464), 0.5883, 0.00005);
    EXPECT_EQ(front.region(1)->label, "3");
    EXPECT_EQ(figureGroupTappedAt(front, 21), "Calf (Gastrocnemius)");
    EXPECT_EQ(figureGroupTappedAt(front, 23), "Calf (Soleus)");
    const AnatomyFrame back = figureFrameOf(MaleBackAnatomyPainter(), {});
    EXPECT_EQ(figureGroupTappedAt(back, 18), std::nullopt);
    EXPECT_EQ(figureGroupTappedAt(back, 42), std::nullopt);
}

TEST(FemaleFigures, OutlineEveryRegionOfTheSelectedGroup)
{
    EXPECT_EQ(figureOutlinedRegions(figureFrameOf(FemaleFrontAnatomyPainter(), {}, "Abs")),
              (std::vector<int>{4, 21, 22, 24, 34, 51, 52, 54}));
    const AnatomyFrame back = figureFrameOf(FemaleBackAnatomyPainter(), {}, "Lat");
    EXPECT_EQ(figureOutlinedRegions(back), (std::vector<int>{8, 32}));
    // The right "Lat" strokes its inner sliver's two edges as well: one curve more and the close's line back.
    EXPECT_EQ(back.region(8)->path.elementCount(), back.region(32)->path.elementCount() + 4);
    EXPECT_EQ(figureGroupTappedAt(back, 13), std::nullopt);
    EXPECT_EQ(figureGroupTappedAt(back, 37), std::nullopt);
}

TEST(FemaleFigures, TintAndLabelEveryBackRegionOfAGroupAlike)
{
    const AnatomyFrame back = figureFrameOf(FemaleBackAnatomyPainter(),
                                            {{"Hamstrings", 4}, {"Tricep", 2}, {"Calf (Gastrocnemius)", 7}});
    for (const auto &[regions, label] : {std::pair{std::vector<int>{4, 5, 28, 29}, "4"},
                                         std::pair{std::vector<int>{9, 10, 33, 34}, "2"},
                                         std::pair{std::vector<int>{22, 23, 46, 47}, "7"}})
        for (int number : regions) {
            EXPECT_EQ(back.region(number)->fill, QColor(0xFF, 0x40, 0x81)) << number;
            EXPECT_EQ(back.region(number)->label, label) << number;
        }
    EXPECT_EQ(back.region(24)->fill, QColor(0x67, 0x6D, 0x71));
}

} // namespace
