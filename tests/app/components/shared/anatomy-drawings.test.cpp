#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"
#include "components/shared/anatomy-drawings/exercise-preset-tags.h"
#include "components/shared/anatomy-drawings/muscle-group-colors.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace movara;
using namespace movara::anatomy;

namespace {

QString drawingHex(const MuscleGroupColors &colors, MuscleColorField field)
{
    return colorToHexWithAlpha(colors.color(field));
}

/// The colours spliced into the document, in document order.
QStringList drawingFills(const QString &document)
{
    static const QRegularExpression fill(QStringLiteral("fill:(#[0-9a-f]{8})"));
    QStringList fills;
    for (auto match = fill.globalMatch(document); match.hasNext();)
        fills << match.next().captured(1);
    return fills;
}

struct MuscleColorCase {
    const char *name;
    MuscleGroupLists lists;
    Brightness brightness;
    MuscleColorField field;
    const char *hex;
};

class MuscleColors : public testing::TestWithParam<MuscleColorCase> {};

TEST_P(MuscleColors, FollowTheListsLevelByLevel)
{
    const MuscleColorCase &c = GetParam();
    EXPECT_EQ(drawingHex(MuscleGroupColors(c.lists, c.brightness), c.field), QString::fromLatin1(c.hex));
}

const QStringList kNone;

INSTANTIATE_TEST_SUITE_P(
    , MuscleColors,
    testing::Values(
        MuscleColorCase{"nothingListed", {}, Brightness::light, MuscleColorField::lat, "#676d71ff"},
        MuscleColorCase{"bodyBackground", {}, Brightness::dark, MuscleColorField::bodyBackground, "#3e4245ff"},
        MuscleColorCase{"chestTintsTheUpperChest", {{"Chest"}, {}, {}, {}}, Brightness::light, MuscleColorField::upperChest, "#ff4081ff"},
        MuscleColorCase{"chestTintsTheLowerChest", {{"Chest"}, {}, {}, {}}, Brightness::light, MuscleColorField::lowerChest, "#ff4081ff"},
        MuscleColorCase{"lowerBackTintsTheErectors", {{"Lower Back"}, {}, {}, {}}, Brightness::light, MuscleColorField::backExtensors, "#ff4081ff"},
        MuscleColorCase{"lowerBackTintsTheQuadratus", {{"Lower Back"}, {}, {}, {}}, Brightness::light, MuscleColorField::quadratusLumborum, "#ff4081ff"},
        MuscleColorCase{"shoulderExternalRotators", {{"Shoulder External Rotators"}, {}, {}, {}}, Brightness::light, MuscleColorField::externalRotators, "#ff4081ff"},
        MuscleColorCase{"primaryBeatsSecondary", {{"Lat"}, {"Lat"}, {}, {}}, Brightness::light, MuscleColorField::lat, "#ff4081ff"},
        MuscleColorCase{"stretchedPrimaryBeatsSecondary", {{}, {"Lat"}, {"Lat"}, {}}, Brightness::light, MuscleColorField::lat, "#448affff"},
        MuscleColorCase{"darkStretched", {{}, {}, {"Lat"}, {}}, Brightness::dark, MuscleColorField::lat, "#a5b4fcff"},
        MuscleColorCase{"secondaryLight", {{}, {"Lat"}, {}, {}}, Brightness::light, MuscleColorField::lat, "#ff408199"},
        MuscleColorCase{"secondaryDark", {{}, {"Lat"}, {}, {}}, Brightness::dark, MuscleColorField::lat, "#ff408199"},
        MuscleColorCase{"lowerCaseQuadricepsTintsNothing", {{"quadriceps", "Quadriceps"}, {}, {}, {}}, Brightness::light, MuscleColorField::quadriceps, "#676d71ff"},
        MuscleColorCase{"quadrizepsTints", {{"Quadrizeps"}, {}, {}, {}}, Brightness::light, MuscleColorField::quadriceps, "#ff4081ff"},
        MuscleColorCase{"soleusTintsNoCalf", {{"Calf (Soleus)"}, {}, {}, {}}, Brightness::light, MuscleColorField::calf, "#676d71ff"},
        MuscleColorCase{"calfTints", {{"Calf"}, {}, {}, {}}, Brightness::light, MuscleColorField::calf, "#ff4081ff"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AnatomyDocuments, TakeOneColourPerInsertionPointInDocumentOrder)
{
    const MuscleGroupColors grey({}, Brightness::light);
    for (const auto &[drawing, points] : {std::pair{"front-male", 62}, std::pair{"front-female", 62},
                                          std::pair{"back-male", 48}, std::pair{"back-female", 48}}) {
        EXPECT_EQ(anatomyDocumentInsertionPoints(QString::fromLatin1(drawing)), points) << drawing;
        const QStringList fills = drawingFills(anatomyDocument(QString::fromLatin1(drawing), grey));
        ASSERT_EQ(fills.size(), points) << drawing;
        // The silhouettes first, in the body grey; every region grey while nothing is listed.
        EXPECT_EQ(fills[0], "#3e4245ff");
        EXPECT_EQ(fills[1], "#3e4245ff");
        for (qsizetype i = 2; i < fills.size(); ++i)
            EXPECT_EQ(fills[i], "#676d71ff") << drawing << " " << i;
    }
    // The back drawings' elbows keep their fixed colour, outside the insertion points.
    EXPECT_EQ(anatomyDocument(QStringLiteral("back-male"), grey).count(QStringLiteral("fill=\"#6f6866\"")), 2);
    // A listed group shows in its regions.
    const QStringList chest = drawingFills(getSvgStringFront(MuscleGroupColors({{"Chest"}, {}, {}, {}}, Brightness::light), false));
    EXPECT_EQ(chest.count(QStringLiteral("#ff4081ff")), 4); // upper and lower chest, both sides
}

TEST(AnatomyDocuments, RenderAnEightDigitColourWithItsOpacity)
{
    EXPECT_EQ(documentForRenderer(QStringLiteral("<path style=\"fill:#ff408199;stroke:none\"/>")),
              QStringLiteral("<path style=\"fill:#ff4081;fill-opacity:0.6;stroke:none\"/>"));
    // A 0.6 fill over white shows 60 % of the colour.
    const QString document = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10mm\" height=\"10mm\" viewBox=\"0 0 10 10\">"
        "<path style=\"fill:#0000ff99;stroke:none\" d=\"M0,0L10,0L10,10L0,10Z\"/></svg>");
    QImage image = renderAnatomyDocument(document, QSize(20, 20));
    QImage white(image.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    {
        QPainter painter(&white);
        painter.drawImage(0, 0, image);
    }
    const QColor centre = white.pixelColor(10, 10);
    EXPECT_NEAR(centre.blue(), 255, 2);
    EXPECT_NEAR(centre.red(), 255 * 0.4, 3);
}

/// How many regions of a drawing a muscle group tints, front and back; both genders draw the same inventory.
struct RegionInventoryCase {
    const char *name;
    int front;
    int back;
};

class FullBodyInventory : public testing::TestWithParam<RegionInventoryCase> {};

TEST_P(FullBodyInventory, TintsEachRegionOfTheGroupAndNoOther)
{
    const RegionInventoryCase &c = GetParam();
    const MuscleGroupColors colors({{QString::fromLatin1(c.name)}, {}, {}, {}}, Brightness::light);
    for (bool female : {false, true}) {
        EXPECT_EQ(drawingFills(getSvgStringFront(colors, female)).count(QStringLiteral("#ff4081ff")), c.front)
            << (female ? "female" : "male") << " front";
        EXPECT_EQ(drawingFills(getSvgStringBack(colors, female)).count(QStringLiteral("#ff4081ff")), c.back)
            << (female ? "female" : "male") << " back";
    }
}

// Names that select a single field each, so a count is that field's regions.
INSTANTIATE_TEST_SUITE_P(
    , FullBodyInventory,
    testing::Values(RegionInventoryCase{"Front Shoulder", 2, 0}, RegionInventoryCase{"Side Shoulder", 2, 2},
                    RegionInventoryCase{"Rear Shoulder", 0, 2}, RegionInventoryCase{"External Rotators", 0, 2},
                    RegionInventoryCase{"Upper Chest", 2, 0}, RegionInventoryCase{"Lower Chest", 2, 0},
                    RegionInventoryCase{"Serratus", 6, 0}, RegionInventoryCase{"Abs", 8, 0},
                    RegionInventoryCase{"Obliques", 6, 2}, RegionInventoryCase{"Front Neck", 2, 0},
                    RegionInventoryCase{"Rear Neck", 0, 2}, RegionInventoryCase{"Upper Traps", 2, 2},
                    RegionInventoryCase{"Middle Traps", 0, 2}, RegionInventoryCase{"Trapezius", 0, 2},
                    RegionInventoryCase{"Lat", 0, 2}, RegionInventoryCase{"Back Extensors", 0, 2},
                    RegionInventoryCase{"Quadratus Lumborum", 0, 2}, RegionInventoryCase{"Bicep", 4, 0},
                    RegionInventoryCase{"Tricep", 2, 4}, RegionInventoryCase{"Forearm Flexors", 4, 2},
                    RegionInventoryCase{"Forearm Extensors", 2, 2}, RegionInventoryCase{"Hip Flexors", 2, 0},
                    RegionInventoryCase{"Hip Adductors", 2, 2}, RegionInventoryCase{"Hip Abductors", 2, 2},
                    RegionInventoryCase{"Gluteus", 0, 2}, RegionInventoryCase{"Quadrizeps", 6, 0},
                    RegionInventoryCase{"Hamstrings", 0, 4}, RegionInventoryCase{"Tibialis", 2, 0},
                    RegionInventoryCase{"Calf", 2, 6}, RegionInventoryCase{"Subscapularis", 0, 0}),
    [](const auto &info) { return QString::fromLatin1(info.param.name).remove(u' ').toStdString(); });

TEST(AnatomyDocuments, CloseUpsOfTheMaleFrontThighColourTheInnerThighAsHipFlexors)
{
    const MuscleGroupColors flexors({{"Hip Flexors"}, {}, {}, {}}, Brightness::light);
    const MuscleGroupColors adductors({{"Hip Adductors"}, {}, {}, {}}, Brightness::light);
    const auto tinted = [](const QString &document) { return drawingFills(document).count(QStringLiteral("#ff4081ff")); };
    for (const char *view : {"TRUNK_FRONT", "LEGS_FRONT"}) {
        // Male: hip flexor and inner thigh per side in one colour; female: the inner thigh is the adductors'.
        EXPECT_EQ(tinted(getSvgForView(view, flexors, false)), 4) << view;
        EXPECT_EQ(tinted(getSvgForView(view, adductors, false)), 0) << view;
        EXPECT_EQ(tinted(getSvgForView(view, flexors, true)), 2) << view;
        EXPECT_EQ(tinted(getSvgForView(view, adductors, true)), 2) << view;
    }
}

/// The share of a region's pixels that show its colour at 0.6 over the body when it is listed secondarily,
/// among the pixels that show the colour whole when it is listed primarily.
double secondaryShareOverTheBody(const QString &drawing, const QString &group, const QSize &size)
{
    const QImage primary = renderAnatomyDocument(anatomyDocument(drawing, MuscleGroupColors({{group}, {}, {}, {}}, Brightness::light)), size);
    const QImage secondary = renderAnatomyDocument(anatomyDocument(drawing, MuscleGroupColors({{}, {group}, {}, {}}, Brightness::light)), size);
    const QColor accent(0xff, 0x40, 0x81), body(0x3e, 0x42, 0x45);
    const auto blend = [](int over, int under) { return 0.6 * over + 0.4 * under; };
    int whole = 0, atSixty = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (primary.pixelColor(x, y) != accent)
                continue;
            ++whole;
            const QColor shown = secondary.pixelColor(x, y);
            if (std::abs(shown.red() - blend(accent.red(), body.red())) <= 3
                && std::abs(shown.green() - blend(accent.green(), body.green())) <= 3
                && std::abs(shown.blue() - blend(accent.blue(), body.blue())) <= 3 && shown.alpha() == 255)
                ++atSixty;
        }
    return whole < 50 ? 0 : double(atSixty) / whole;
}

TEST(AnatomyDocuments, EveryFullBodyDrawingShowsASecondaryMuscleAtSixtyPercent)
{
    for (const auto &[drawing, group] : {std::pair{"front-male", "Chest"}, std::pair{"front-female", "Chest"},
                                         std::pair{"back-male", "Lat"}, std::pair{"back-female", "Lat"}})
        EXPECT_GT(secondaryShareOverTheBody(QString::fromLatin1(drawing), QString::fromLatin1(group), QSize(250, 480)),
                  0.95)
            << drawing;
}

TEST(AnatomyDetailViews, PickRegionsByTheFirstNamesThatLeadToThem)
{
    QStringList console;
    const auto log = [&console](const QString &line) { console << line; };
    const MuscleGroupLists legs{{"Quadrizeps"}, {"Abs"}, {}, {}};
    EXPECT_EQ(getRelevantView(legs, log), (QStringList{"LEGS_FRONT", "TRUNK_FRONT"}));
    EXPECT_EQ(regionMuscleList("LEGS_FRONT", legs), (QStringList{"Quadrizeps"}));
    EXPECT_EQ(regionMuscleList("TRUNK_FRONT", legs), (QStringList{"Quadrizeps", "Abs"}));

    const MuscleGroupLists back{{"Lat"}, {"Upper Traps"}, {}, {}};
    EXPECT_EQ(getRelevantView(back, log), (QStringList{"TORSO_BACK", "TORSO_FRONT"}));
    EXPECT_EQ(regionMuscleList("TORSO_BACK", back), (QStringList{"Lat", "Upper Traps"}));
    EXPECT_EQ(regionMuscleList("TORSO_FRONT", back), (QStringList{"Upper Traps"}));

    // Subscapularis has a card but no drawn region: the card is grey, its dot the primary colour.
    const MuscleGroupLists subscapularis{{"Subscapularis"}, {}, {}, {}};
    EXPECT_EQ(getRelevantView(subscapularis, log), (QStringList{"TORSO_BACK"}));
    const MuscleGroupColors colors(subscapularis, Brightness::light);
    for (const QString &fill : drawingFills(getSvgForView("TORSO_BACK", colors, false)).mid(2))
        EXPECT_EQ(fill, "#676d71ff");
    EXPECT_EQ(colorToHexWithAlpha(colors.getMuscleColor({"Subscapularis"})), "#ff4081ff");
    EXPECT_TRUE(console.isEmpty());

    EXPECT_TRUE(getRelevantView({}, log).isEmpty());
    EXPECT_EQ(console, (QStringList{"No views found for muscle groups: []"}));
}

TEST(AnatomyDetailViews, NameAnUnknownViewInTheError)
{
    const MuscleGroupColors colors({}, Brightness::light);
    try {
        getSvgForView("BACK_OF_HEAD", colors, true);
        FAIL() << "no error";
    } catch (const std::invalid_argument &error) {
        EXPECT_EQ(std::string(error.what()), "Unknown view: BACK_OF_HEAD");
    }
    // Every region has a male and a female close-up.
    for (const MuscleGroupView &view : muscleGroupViews())
        for (bool female : {false, true})
            EXPECT_GT(drawingFills(getSvgForView(view.name, colors, female)).size(), 2) << view.name.toStdString();
}

TEST(AnatomyDetailViews, ChooseFemaleDrawingsByOverrideThenGender)
{
    EXPECT_FALSE(useFemaleAssets(false, true, 1));
    EXPECT_TRUE(useFemaleAssets(true, false, std::nullopt));
    EXPECT_FALSE(useFemaleAssets(std::nullopt, false, 1));
    EXPECT_TRUE(useFemaleAssets(std::nullopt, true, 1));
    EXPECT_TRUE(useFemaleAssets(std::nullopt, true, 2));
    EXPECT_FALSE(useFemaleAssets(std::nullopt, true, 0));
    EXPECT_FALSE(useFemaleAssets(std::nullopt, true, std::nullopt));
}

} // namespace

namespace {

TEST(ExercisePresetTags, ShowNothingForEmptyListsAndFallBackOnlyWhenTheyAreAbsent)
{
    movara::ExercisePreset empty;
    empty.muscleGroups = std::vector<std::string>{};
    empty.secondaryMuscleGroups = std::vector<std::string>{};
    empty.primaryStretchedMuscleGroups = std::vector<std::string>{};
    empty.secondaryStretchedMuscleGroups = std::vector<std::string>{};
    empty.equipment = std::vector<std::string>{};
    empty.abilities = std::vector<std::string>{};
    empty.isPushing = false;
    EXPECT_TRUE(exercisePresetTagItems(empty).isEmpty());

    movara::ExercisePreset absent;
    absent.isPushing = false;
    EXPECT_EQ(exercisePresetTagItems(absent).fallback, (QStringList{"Pulling"}));
    absent.isPushing = true;
    absent.isStatic = true;
    EXPECT_EQ(exercisePresetTagItems(absent).fallback, (QStringList{"Static", "Pushing"}));

    movara::ExercisePreset stretchedOnly;
    stretchedOnly.secondaryStretchedMuscleGroups = std::vector<std::string>{"Lat"};
    stretchedOnly.equipment = std::vector<std::string>{"Bench"};
    const ExercisePresetTagItems items = exercisePresetTagItems(stretchedOnly);
    EXPECT_TRUE(items.showMuscleFigure);
    EXPECT_EQ(items.equipment, (QStringList{"Bench"}));
    EXPECT_TRUE(items.fallback.isEmpty());
}

} // namespace
