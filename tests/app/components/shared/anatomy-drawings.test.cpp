#include "components/shared/anatomy-drawings/anatomy-drawing-renderer.h"
#include "components/shared/anatomy-drawings/anatomy-svgs.h"
#include "components/shared/anatomy-drawings/exercise-preset-tags.h"
#include "components/shared/anatomy-drawings/muscle-group-colors.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
