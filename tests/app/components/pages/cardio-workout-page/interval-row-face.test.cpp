#include "components/pages/cardio-workout-page/interval-row-face.item.h"

#include "components/shared/theme.singleton.h"
#include "root/qml-registration.h"
#include "utils/app-themes.h"

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace movara {
namespace {

using Face = IntervalRowFace;

IntervalRowMetrics rowMetrics()
{
    IntervalRowMetrics metrics;
    metrics.captionLine = 13;
    metrics.endCaptionWidth = 70;
    metrics.targetCaptionWidth = 44;
    metrics.valueLine = 18;
    metrics.warningLine = 16;
    metrics.warningWidth = 150;
    return metrics;
}

TEST(IntervalRowLayout, LinesFollowTheirTallestPartAndWhatTheRowShows)
{
    struct Case {
        IntervalRowShape shape;
        qreal height;
    };
    // 12 + 48 + 12 above the captions; a field is 8 + 18 + 16 = 42, above the 40 of a choice; a warning
    // of 16 pushes the target line 3 px further than the caption's 13; without a target the line is a choice.
    for (const Case &c : {Case{{true, true, false}, 72 + 13 + 12 + 42 + 12 + 13 + 12 + 42 + 12},
                          Case{{false, true, true}, 72 + 13 + 12 + 42 + 12 + 16 + 12 + 42 + 12},
                          Case{{true, false, false}, 72 + 13 + 12 + 42 + 12 + 13 + 12 + 40 + 12}}) {
        const IntervalRowLayout layout = IntervalRowLayout::of(900, rowMetrics(), c.shape);
        EXPECT_DOUBLE_EQ(layout.height, c.height);
        EXPECT_EQ(layout.minutes.isEmpty(), !c.shape.timed);
        EXPECT_EQ(layout.seconds.isEmpty(), !c.shape.timed);
        EXPECT_EQ(layout.endValue.isEmpty(), c.shape.timed);
        EXPECT_EQ(layout.targetValue.isEmpty(), !c.shape.hasTarget);
        EXPECT_EQ(layout.warning.isEmpty(), !c.shape.warning);
    }
}

TEST(IntervalRowLayout, PlacesTheActionsAtTheRightAndSplitsTheLinesFourNinthsToFiveNinths)
{
    const IntervalRowLayout timed = IntervalRowLayout::of(900, rowMetrics(), {true, true, true});
    EXPECT_EQ(timed.removeButton, QRectF(840, 12, 48, 48));
    EXPECT_EQ(timed.duplicateButton, QRectF(784, 12, 48, 48));
    EXPECT_EQ(timed.handle, QRectF(12, 24, 24, 24));
    EXPECT_EQ(timed.handleArea, QRectF(4, 16, 40, 40));
    EXPECT_EQ(timed.number, QRectF(44, 24, 24, 24));
    // (900 - 36) * 4 / 9 = 384 for the choice; the 480 beside it hold two fields 12 apart.
    EXPECT_EQ(timed.endChoice, QRectF(12, 97 + 1, 384, 40));
    EXPECT_EQ(timed.minutes, QRectF(408, 97, 234, 42));
    EXPECT_EQ(timed.seconds, QRectF(654, 97, 234, 42));
    EXPECT_EQ(timed.warning, QRectF(60, 151, 150, 16));
    EXPECT_EQ(timed.targetValue, QRectF(408, 179, 480, 42));

    const IntervalRowLayout distance = IntervalRowLayout::of(900, rowMetrics(), {false, true, false});
    EXPECT_EQ(distance.endValue, QRectF(408, 97, 480, 42));
}

/// A face over an editor of three rows: a timed one at resistance 5, 1000 m at 150 W, and 50 kJ free.
struct FaceFixture {
    Theme theme{themes::movara()};
    IntervalEditorModel editor;
    QQuickItem row;
    Face *face = new Face(&row);

    FaceFixture()
    {
        // The parts are attached properties, which QML finds by the registered type.
        registerQmlTypes();
        CardioInterval timed;
        timed.endValue = 60;
        timed.targetType = IntervalTargetType::resistance;
        timed.targetValue = 5;
        CardioInterval distance;
        distance.endType = IntervalEndType::distance;
        distance.endValue = 1000;
        distance.targetType = IntervalTargetType::power;
        distance.targetValue = 150;
        CardioInterval work;
        work.endType = IntervalEndType::work;
        work.endValue = 50;
        editor.replaceProgram({timed, distance, work});
    }
    /// The controls of these parts under the face, as a row declares them, then the face completed on `row`.
    std::vector<std::unique_ptr<QQuickItem>> complete(int rowIndex, std::initializer_list<Face::Part> parts)
    {
        std::vector<std::unique_ptr<QQuickItem>> controls;
        for (Face::Part part : parts) {
            controls.push_back(std::make_unique<QQuickItem>());
            controls.back()->setParentItem(&row);
            qobject_cast<IntervalRowFacePart *>(qmlAttachedPropertiesObject<Face>(controls.back().get(), true))->setPart(part);
        }
        // As QML makes it: the properties first, then the completion.
        QQmlParserStatus *status = face;
        status->classBegin();
        face->setEditor(&editor);
        face->setRow(rowIndex);
        face->setTheme(&theme);
        face->setWidth(900);
        status->componentComplete();
        return controls;
    }
};

TEST(IntervalRowFace, DrawsEachPartsTextsAsTheRowShowsThem)
{
    struct Case {
        int row;
        Face::Part part;
        QStringList texts;
    };
    const QString arrow = "arrow_drop_down";
    for (const Case &c : {Case{0, Face::Number, {"1"}},
                          Case{0, Face::Handle, {"drag_indicator"}},
                          Case{0, Face::Remove, {"delete"}},
                          Case{0, Face::EndCaption, {"ENDS AFTER"}},
                          Case{0, Face::EndChoice, {"Time", arrow}},
                          Case{0, Face::Minutes, {"1", "m"}},
                          Case{0, Face::Seconds, {"0", "s"}},
                          Case{0, Face::EndValue, {}},
                          Case{0, Face::TargetChoice, {"Resistance", arrow}},
                          Case{0, Face::TargetValue, {"5", "Lvl"}},
                          Case{0, Face::Warning, {}},
                          Case{1, Face::Number, {"2"}},
                          Case{1, Face::Minutes, {}},
                          Case{1, Face::EndValue, {"1000", "m"}},
                          Case{1, Face::TargetValue, {"150", "W"}},
                          Case{2, Face::EndChoice, {"Work", arrow}},
                          Case{2, Face::EndValue, {"50", "kJ"}},
                          Case{2, Face::TargetChoice, {"Free", arrow}},
                          Case{2, Face::TargetValue, {}}}) {
        FaceFixture f;
        f.complete(c.row, {});
        EXPECT_EQ(f.face->shownTexts(c.part), c.texts) << "row " << c.row << " part " << c.part;
    }
}

TEST(IntervalRowFace, LeavesOutThePartsWhoseControlsWereMadeAndFollowsTheModel)
{
    FaceFixture f;
    f.complete(0, {});
    f.face->setLiveParts(Face::Minutes | Face::TargetChoice);
    EXPECT_EQ(f.face->shownTexts(Face::Minutes), QStringList());
    EXPECT_EQ(f.face->shownTexts(Face::TargetChoice), QStringList());
    EXPECT_EQ(f.face->shownTexts(Face::Seconds), QStringList({"0", "s"}));

    f.editor.setSecondsText(0, "45");
    EXPECT_EQ(f.face->shownTexts(Face::Seconds), QStringList({"45", "s"}));
    const qreal timedHeight = f.face->implicitHeight();
    f.editor.setEndType(0, IntervalEditorModel::Distance);
    EXPECT_EQ(f.face->shownTexts(Face::Seconds), QStringList());
    EXPECT_EQ(f.face->shownTexts(Face::EndValue), QStringList({"1000", "m"}));
    EXPECT_DOUBLE_EQ(f.face->implicitHeight(), timedHeight) << "both ends take a line of fields";

    // A machine that holds no resistance target: the row warns, and the warning takes its own height.
    FtmsDeviceCapabilities powerOnly;
    powerOnly.supportsPowerTarget = true;
    f.editor.setCapabilities(powerOnly);
    EXPECT_EQ(f.face->shownTexts(Face::Warning), QStringList({"warning", "device won't hold this"}));
    EXPECT_FALSE(f.face->layout().warning.isEmpty());
}

TEST(IntervalRowFace, PlacesItsControlsAndHidesThoseTheRowDoesNotShow)
{
    FaceFixture f;
    const auto controls = f.complete(2, {Face::Remove, Face::Minutes, Face::EndValue, Face::TargetValue});
    EXPECT_EQ(QRectF(controls[0]->position(), controls[0]->size()), f.face->placeOf(Face::Remove));
    EXPECT_TRUE(controls[0]->isVisible());
    EXPECT_FALSE(controls[1]->isVisible()) << "a work interval has no minutes";
    EXPECT_EQ(QRectF(controls[2]->position(), controls[2]->size()), f.face->placeOf(Face::EndValue));
    EXPECT_TRUE(controls[2]->isVisible());
    EXPECT_FALSE(controls[3]->isVisible()) << "a free interval has no target value";

    f.editor.setTargetType(2, IntervalEditorModel::Power);
    EXPECT_TRUE(controls[3]->isVisible());
    EXPECT_EQ(QRectF(controls[3]->position(), controls[3]->size()), f.face->placeOf(Face::TargetValue));
    EXPECT_EQ(f.face->implicitHeight(), f.face->layout().height);
    EXPECT_DOUBLE_EQ(f.face->placeOf(Face::TargetValue).center().y(), f.face->placeOf(Face::TargetChoice).center().y())
        << "the field and the choice share their line";
}

} // namespace
} // namespace movara
