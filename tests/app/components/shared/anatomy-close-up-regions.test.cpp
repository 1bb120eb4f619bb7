#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"
#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace movara::anatomy;
using movara::Brightness;

namespace {

// One name per colour field of the drawings, each selecting that field alone, so that the regions a name
// tints are the regions of its field. "Hip Flexors" covers the inner thigh where a close-up draws it in the
// hip flexors' colour.
const QStringList kCloseUpFieldNames{
    "Front Shoulder", "Side Shoulder", "Rear Shoulder", "External Rotators", "Upper Chest", "Lower Chest",
    "Serratus", "Abs", "Obliques", "Front Neck", "Rear Neck", "Upper Traps", "Middle Traps", "Trapezius", "Lat",
    "Back Extensors", "Quadratus Lumborum", "Bicep", "Tricep", "Forearm Flexors", "Forearm Extensors",
    "Hip Flexors", "Hip Adductors", "Hip Abductors", "Gluteus", "Quadrizeps", "Hamstrings", "Tibialis", "Calf"};

const QRegularExpression kCloseUpFill(QStringLiteral("fill:(#[0-9a-f]{8})"));

/// Where the document takes its colours: the start of each colour text, in document order.
std::vector<qsizetype> closeUpFillOffsets(const QString &document)
{
    std::vector<qsizetype> offsets;
    for (auto match = kCloseUpFill.globalMatch(document); match.hasNext();)
        offsets.push_back(match.next().capturedStart(1));
    return offsets;
}

/// The insertion points whose region shows on the card: each region in turn drawn in a marker colour over the
/// grey drawing, visible when some of the marker is left after the crop and the regions drawn above it.
std::set<size_t> visibleCloseUpRegions(const QString &view, bool female)
{
    const QString grey = getSvgForView(view, MuscleGroupColors({}, Brightness::light), female);
    const QString body = colorToHexWithAlpha(MuscleGroupColors({}, Brightness::light).color(MuscleColorField::bodyBackground));
    const std::vector<qsizetype> offsets = closeUpFillOffsets(grey);
    // A fixed height like a card's, large enough that a neighbour's sliver along the edge counts.
    const QSize size(400, 400);
    const QRgb marker = qRgba(0, 255, 0, 255);
    std::set<size_t> visible;
    for (size_t i = 0; i < offsets.size(); ++i) {
        if (grey.mid(offsets[i], 9) == body)
            continue; // a silhouette, not a muscle region
        QString marked = grey;
        marked.replace(offsets[i], 9, QStringLiteral("#00ff00ff"));
        const QImage image = renderAnatomyDocument(marked, size).convertToFormat(QImage::Format_ARGB32);
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shown += image.pixel(x, y) == marker;
        if (shown >= 4)
            visible.insert(i);
    }
    return visible;
}

/// The insertion points that the muscle-group name tints when listed primarily.
std::set<size_t> tintedCloseUpRegions(const QString &view, bool female, const QString &name)
{
    const MuscleGroupColors colors({{name}, {}, {}, {}}, Brightness::light);
    const QString tint = colorToHexWithAlpha(colors.getMuscleColor({name}));
    std::set<size_t> tinted;
    size_t index = 0;
    for (auto match = kCloseUpFill.globalMatch(getSvgForView(view, colors, female)); match.hasNext(); ++index)
        if (match.next().captured(1) == tint)
            tinted.insert(index);
    return tinted;
}

struct CloseUpRegionsCase {
    const char *view;
    bool female;
    /// The regions the card shows, both sides together, by the name that tints them; every other name none.
    std::map<QString, int> regions;
};

void PrintTo(const CloseUpRegionsCase &c, std::ostream *out)
{
    *out << c.view << (c.female ? " female" : " male");
}

class CloseUpRegions : public testing::TestWithParam<CloseUpRegionsCase> {};

TEST_P(CloseUpRegions, ShowExactlyTheRegionsOfTheirInventory)
{
    const CloseUpRegionsCase &c = GetParam();
    const QString view = QString::fromLatin1(c.view);
    const std::set<size_t> visible = visibleCloseUpRegions(view, c.female);
    size_t listed = 0;
    for (const QString &name : kCloseUpFieldNames) {
        const auto expected = c.regions.find(name);
        const int wanted = expected == c.regions.end() ? 0 : expected->second;
        listed += wanted;
        int shown = 0;
        for (size_t index : tintedCloseUpRegions(view, c.female, name))
            shown += visible.count(index) ? 1 : 0;
        EXPECT_EQ(shown, wanted) << name.toStdString();
    }
    // No region shows that none of the names accounts for.
    EXPECT_EQ(visible.size(), listed);
}

const std::map<QString, int> kTorsoFront{
    {"Upper Chest", 2}, {"Lower Chest", 2}, {"Serratus", 6}, {"Abs", 6}, {"Obliques", 4}, {"Front Shoulder", 2},
    {"Side Shoulder", 2}, {"Front Neck", 2}, {"Upper Traps", 2}, {"Bicep", 4}, {"Tricep", 2}};
const std::map<QString, int> kTorsoBack{
    {"Upper Traps", 2}, {"Middle Traps", 2}, {"Trapezius", 2}, {"Rear Neck", 2}, {"Side Shoulder", 2},
    {"Rear Shoulder", 2}, {"External Rotators", 2}, {"Lat", 2}, {"Back Extensors", 2}, {"Quadratus Lumborum", 2},
    {"Obliques", 2}, {"Tricep", 4}};
const std::map<QString, int> kLegsBack{{"Gluteus", 2}, {"Hip Adductors", 2}, {"Hamstrings", 4}, {"Hip Abductors", 2}};
const std::map<QString, int> kLowerLegsFront{{"Calf", 2}, {"Tibialis", 2}};
const std::map<QString, int> kLowerLegsBack{{"Calf", 6}};

INSTANTIATE_TEST_SUITE_P(
    , CloseUpRegions,
    testing::Values(
        CloseUpRegionsCase{"TORSO_FRONT", false, kTorsoFront}, CloseUpRegionsCase{"TORSO_FRONT", true, kTorsoFront},
        CloseUpRegionsCase{"TORSO_BACK", false, kTorsoBack}, CloseUpRegionsCase{"TORSO_BACK", true, kTorsoBack},
        // The male inner thigh takes the hip flexors' colour on the front trunk, legs and arm.
        CloseUpRegionsCase{"TRUNK_FRONT", false,
                           {{"Abs", 8}, {"Obliques", 6}, {"Serratus", 6}, {"Hip Abductors", 2}, {"Quadrizeps", 2},
                            {"Hip Flexors", 4}}},
        CloseUpRegionsCase{"TRUNK_FRONT", true,
                           {{"Abs", 8}, {"Obliques", 6}, {"Serratus", 6}, {"Hip Abductors", 2}, {"Quadrizeps", 4},
                            {"Hip Flexors", 2}, {"Hip Adductors", 2}}},
        CloseUpRegionsCase{"LEGS_FRONT", false,
                           {{"Quadrizeps", 6}, {"Abs", 2}, {"Obliques", 2}, {"Hip Abductors", 2}, {"Hip Flexors", 4}}},
        CloseUpRegionsCase{"LEGS_FRONT", true,
                           {{"Quadrizeps", 6}, {"Abs", 2}, {"Obliques", 2}, {"Hip Abductors", 2}, {"Hip Flexors", 2},
                            {"Hip Adductors", 2}}},
        CloseUpRegionsCase{"LEGS_BACK", false, kLegsBack}, CloseUpRegionsCase{"LEGS_BACK", true, kLegsBack},
        CloseUpRegionsCase{"LOWER_LEGS_FRONT", false, kLowerLegsFront},
        CloseUpRegionsCase{"LOWER_LEGS_FRONT", true, kLowerLegsFront},
        CloseUpRegionsCase{"LOWER_LEGS_BACK", false, kLowerLegsBack},
        CloseUpRegionsCase{"LOWER_LEGS_BACK", true, kLowerLegsBack},
        // One side of the body.
        CloseUpRegionsCase{"ARMS_FRONT", false,
                           {{"Front Shoulder", 1}, {"Side Shoulder", 1}, {"Upper Chest", 1}, {"Lower Chest", 1},
                            {"Serratus", 3}, {"Abs", 4}, {"Obliques", 3}, {"Bicep", 2}, {"Tricep", 1},
                            {"Forearm Flexors", 2}, {"Forearm Extensors", 1}, {"Hip Abductors", 1}, {"Quadrizeps", 1},
                            {"Hip Flexors", 2}}},
        CloseUpRegionsCase{"ARMS_FRONT", true,
                           {{"Front Shoulder", 1}, {"Side Shoulder", 1}, {"Upper Chest", 1}, {"Lower Chest", 1},
                            {"Serratus", 3}, {"Abs", 4}, {"Obliques", 3}, {"Bicep", 2}, {"Tricep", 1},
                            {"Forearm Flexors", 2}, {"Forearm Extensors", 1}, {"Hip Abductors", 1}, {"Quadrizeps", 3},
                            {"Hip Flexors", 1}, {"Hip Adductors", 1}}}),
    [](const auto &info) {
        return QString::fromLatin1(info.param.view).remove(u'_').toStdString() + (info.param.female ? "Female" : "Male");
    });

} // namespace
