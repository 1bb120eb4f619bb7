// The painted value pills of a prescription: where each pill and step stands against the flow of boxes it
// replaces, at a width that holds them on one line and at one that wraps them; what a tap, the pointer, the
// keys and a screen reader's press reach.
#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"
#include "components/pages/ability-config-page/prescription-pills.item.h"
#include "components/pages/program-config-page/rest-time-dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-prescription.model.h"
#include "editor-dialogs.h"
#include "qml-scene.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace movara {
namespace {

using test_support::drainEvents;

/// The pills over a model, beside the flow of boxes that they stand for: a group of a 48 px step, the rest
/// pill and a step, then the other pills, each a pill's texts with 16 on either side.
constexpr const char *kPillsScene = R"qml(
import QtQuick
import QtQuick.Controls
import Movara.AbilityConfigPage
Item {
    id: root
    property var model
    property real flowWidth: 1000
    width: 1000
    height: 300
    component Pill: Rectangle {
        property alias value: texts.value
        property alias label: texts.label
        implicitWidth: texts.implicitWidth + 32
        implicitHeight: 48
        ValuePillTexts {
            id: texts
            anchors.centerIn: parent
            valueFont.pixelSize: 16
            labelFont.pixelSize: 12
        }
    }
    Flow {
        objectName: "flow"
        width: root.flowWidth
        spacing: 8
        Item {
            implicitWidth: row.implicitWidth
            implicitHeight: row.implicitHeight
            Row {
                id: row
                Item { objectName: "restDown"; width: 48; height: 48 }
                Pill { objectName: "restPill"; value: root.model.restText; label: "Rest" }
                Item { objectName: "restUp"; width: 48; height: 48 }
            }
        }
        Pill { objectName: "repRangePill"; visible: root.model.showRepRange; value: root.model.repRangeText; label: "Rep Range" }
        Pill { objectName: "goalPill"; visible: root.model.showGoal; value: root.model.goalText; label: root.model.goalLabel }
        Pill { objectName: "intensityPill"; value: root.model.intensityText; label: "Intensity" }
    }
    PrescriptionPills {
        objectName: "pills"
        // Below the window's corner, where the pointer stands before it first moves.
        y: 120
        width: root.flowWidth
        model: root.model
        restLabel: "Rest"
        repRangeLabel: "Rep Range"
        intensityLabel: "Intensity"
        valueFont.pixelSize: 16
        labelFont.pixelSize: 12
        stepSize: 48
        stepControl: Component {
            Button { property string symbol }
        }
    }
}
)qml";

constexpr std::array<const char *, 6> kParts = {"restDown", "restPill", "restUp", "repRangePill", "goalPill", "intensityPill"};

class PrescriptionPillsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ExerciseBehavior dynamic;
        dynamic.repRange = "8-12";
        dynamic.intensity = "2";
        dynamic.goal = 10;
        dynamic.useRepGoal = true;
        prescription.dynamicBehavior = dynamic;
        prescription.rest = 90;
        model = std::make_unique<AbilityPrescriptionConfigViewModel>(&prescription, &isManualBehavior, "Phase 1",
                                                                     [] {}, &dialogs.stack, Texts::instance());
        QString error;
        scene = movara::makeScene(engine, kPillsScene, QStringLiteral("prescription-pills-scene"), error);
        ASSERT_TRUE(scene) << error.toStdString();
        scene->setProperty("model", QVariant::fromValue(static_cast<QObject *>(model.get())));
        window.resize(1000, 300);
        window.show();
        scene->setParentItem(window.contentItem());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        pills = scene->findChild<PrescriptionPills *>("pills");
        ASSERT_NE(pills, nullptr);
    }

    QPoint centreOf(const char *part) const
    {
        return pills->mapToScene(pills->partRect(QString::fromLatin1(part)).center()).toPoint();
    }
    /// Lays the flow out again and draws, as the next frame would.
    void settle()
    {
        emit model->changed();
        window.grabWindow();
    }
    void tap(const char *part) { QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(part)); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&window, key, modifiers);
        drainEvents();
    }

    ExercisePrescription prescription;
    std::optional<bool> isManualBehavior;
    test_support::EditorDialogs dialogs;
    std::unique_ptr<AbilityPrescriptionConfigViewModel> model;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
    PrescriptionPills *pills = nullptr;
};

TEST_F(PrescriptionPillsTest, StandsWhereTheFlowOfBoxesPlacesThem)
{
    const auto *flow = scene->findChild<QQuickItem *>("flow");
    // One line, then a width that holds the rest group and one pill, then the rep range hidden.
    for (const qreal width : {1000.0, 330.0}) {
        scene->setProperty("flowWidth", width);
        settle();
        SCOPED_TRACE(width);
        for (const char *name : kParts) {
            const auto *box = flow->findChild<QQuickItem *>(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(pills->partRect(name), QRectF(box->mapToItem(flow, QPointF(0, 0)), box->size())) << name;
        }
        EXPECT_EQ(pills->implicitHeight(), flow->implicitHeight());
    }
    EXPECT_GT(pills->partRect("intensityPill").y(), 0) << "the narrow width wraps the pills";
    prescription.dynamicBehavior->repRange.reset();
    prescription.staticBehavior.reset();
    settle();
    EXPECT_FALSE(flow->findChild<QQuickItem *>("repRangePill")->isVisible());
    EXPECT_TRUE(pills->partRect("repRangePill").isEmpty());
    EXPECT_EQ(pills->partRect("goalPill").x(), flow->findChild<QQuickItem *>("goalPill")->x());
    EXPECT_EQ(pills->implicitHeight(), flow->implicitHeight());
}

TEST_F(PrescriptionPillsTest, TapsStepTheRestAndOpenTheDialogs)
{
    tap("restUp");
    EXPECT_EQ(prescription.rest, 100);
    EXPECT_EQ(pills->restText(), "01:40");
    tap("restDown");
    tap("restDown");
    EXPECT_EQ(prescription.rest, 80);
    tap("intensityPill");
    ASSERT_EQ(dialogs.count(), 1);
    dialogs.dismiss();
    tap("restPill");
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_NE(qobject_cast<RestTimeDialogViewModel *>(dialogs.body()), nullptr);
    dialogs.dismiss();

    // The space between two pills takes nothing; without a rest the steps take nothing either.
    const QRectF rest = pills->partRect("restUp");
    QTest::mouseClick(&window, Qt::LeftButton, {}, pills->mapToScene({rest.right() + 4, rest.center().y()}).toPoint());
    EXPECT_EQ(dialogs.count(), 0);
    prescription.rest.reset();
    emit model->changed();
    tap("restUp");
    EXPECT_FALSE(prescription.rest.has_value());
}

TEST_F(PrescriptionPillsTest, APointedStepBecomesItsButtonWhichTakesTheTap)
{
    EXPECT_EQ(pills->madeStep("restUp"), nullptr);
    // Over a pill first, which makes nothing, then over the step.
    QTest::mouseMove(&window, centreOf("goalPill"));
    EXPECT_EQ(pills->madeStep("restUp"), nullptr);
    QTest::mouseMove(&window, centreOf("restUp"));
    drainEvents();
    QQuickItem *button = pills->madeStep("restUp");
    ASSERT_NE(button, nullptr) << "pointing at the step makes its button";
    EXPECT_EQ(button->objectName(), "restUp");
    EXPECT_EQ(button->property("symbol").toString(), "add");
    EXPECT_EQ(QRectF(button->position(), button->size()), pills->partRect("restUp"));
    EXPECT_EQ(pills->madeStep("restDown"), nullptr) << "the other step stays painted";
    EXPECT_EQ(button->property("text").toString(), "Rest") << "screen readers name the button as the step";
    tap("restUp");
    EXPECT_EQ(prescription.rest, 100);
    EXPECT_TRUE(button->isEnabled());
    prescription.rest.reset();
    emit model->changed();
    EXPECT_FALSE(button->isEnabled()) << "without a rest the button is off, as the painted steps are";
}

TEST_F(PrescriptionPillsTest, TabWalksThePillsAndStepsAndSpacePressesTheOneReached)
{
    pills->forceActiveFocus(Qt::TabFocusReason);
    drainEvents();
    EXPECT_EQ(pills->focusedPart(), "restDown");
    ASSERT_NE(pills->madeStep("restDown"), nullptr);
    EXPECT_TRUE(pills->madeStep("restDown")->hasActiveFocus()) << "a reached step hands the focus to its button";
    key(Qt::Key_Space);
    EXPECT_EQ(prescription.rest, 80);

    QStringList walk;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        walk << (pills->hasActiveFocus() ? pills->focusedPart() : window.activeFocusItem()->objectName());
    }
    EXPECT_EQ(walk, QStringList({"restPill", "restUp", "repRangePill", "goalPill", "intensityPill"}));
    key(Qt::Key_Return);
    EXPECT_EQ(dialogs.count(), 1) << "Return on the intensity opens its dialog";
    dialogs.dismiss();

    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(pills->madeStep("restUp"), nullptr);
    EXPECT_TRUE(pills->madeStep("restUp")->hasActiveFocus());
    key(Qt::Key_Space);
    EXPECT_EQ(prescription.rest, 90);

    // Without a rest the walk passes the steps by.
    prescription.rest.reset();
    emit model->changed();
    pills->forceActiveFocus(Qt::TabFocusReason);
    drainEvents();
    EXPECT_EQ(pills->focusedPart(), "restPill");
}

TEST(PrescriptionPillsScreenReader, DescribesEachPillAndStepOnlyWhileOneReads)
{
    ExercisePrescription prescription;
    prescription.rest = 90;
    prescription.dynamicBehavior = ExerciseBehavior{};
    prescription.dynamicBehavior->intensity = "2";
    std::optional<bool> isManualBehavior;
    test_support::EditorDialogs dialogs;
    AbilityPrescriptionConfigViewModel model(&prescription, &isManualBehavior, "Phase 1", [] {}, &dialogs.stack,
                                             Texts::instance());
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QQuickItem> scene = movara::makeScene(engine, kPillsScene, QStringLiteral("prescription-pills-reader"), error);
    ASSERT_TRUE(scene) << error.toStdString();
    scene->setProperty("model", QVariant::fromValue(static_cast<QObject *>(&model)));
    auto *pills = scene->findChild<PrescriptionPills *>("pills");
    ASSERT_NE(pills, nullptr);
    EXPECT_EQ(pills->findChild<QQuickItem *>("intensityPillDescription"), nullptr) << "nothing is made while none reads";

    QAccessible::setActive(true);
    drainEvents();
    const auto describer = [&](const char *part) {
        return pills->findChild<QQuickItem *>(QString::fromLatin1(part) + QStringLiteral("Description"));
    };
    for (const char *part : {"restDown", "restPill", "intensityPill"}) {
        ASSERT_NE(describer(part), nullptr) << part;
        EXPECT_EQ(QRectF(describer(part)->position(), describer(part)->size()), pills->partRect(part)) << part;
    }
    QAccessibleInterface *intensity = QAccessible::queryAccessibleInterface(describer("intensityPill"));
    QAccessibleInterface *down = QAccessible::queryAccessibleInterface(describer("restDown"));
    ASSERT_TRUE(intensity && down);
    EXPECT_EQ(intensity->role(), QAccessible::Button);
    EXPECT_EQ(intensity->text(QAccessible::Name), "Intensity: " + model.intensityText());
    EXPECT_EQ(down->text(QAccessible::Name), "Rest");
    EXPECT_TRUE(intensity->state().focusable);
    prescription.rest = 120;
    emit model.changed();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(describer("restPill"))->text(QAccessible::Name), "Rest: 02:00");

    ASSERT_NE(intensity->actionInterface(), nullptr);
    intensity->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogs.count(), 1);
    down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(prescription.rest, 110);
    QAccessible::setActive(false);
}

} // namespace
} // namespace movara
