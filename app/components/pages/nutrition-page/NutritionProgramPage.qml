import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.NutritionPage

// The nutrition program in full: the calorie and macronutrient results with their explanations and the
// recommendations. The pencil opens the data editor on the opener's answers; a save goes through the opener's
// save when the route gave one (the editor stays open when the opener could not keep the answers), then writes
// the edited answers into the page's, the plan follows, and the page says so. Opened for the editor alone (no
// plan can be computed yet), leaving or saving the editor leaves the page.
Rectangle {
    id: root
    property QuestionnaireAnswerMap questionnaire: null
    property bool opensEditor: false
    property NutritionProgramSave answersSave: null
    property real windowWidth: root.Window.width
    readonly property NutritionProgramPreviewModel model: plan
    readonly property bool editing: stack.depth > 1
    readonly property bool routed: root.StackView.view !== null

    signal saved()
    signal closed()

    function openEditor(transition) {
        stack.push(editorComponent, { questionnaire: root.questionnaire }, transition);
    }
    function leave() {
        root.closed();
        if (root.routed)
            root.StackView.view.router.pop();
    }
    function afterKept() {
        root.saved();
        if (root.opensEditor) {
            root.leave();
            return;
        }
        stack.pop();
        snackbars.showSuccess(Texts.nutrition.nutritionProgram.updated);
    }

    Component.onCompleted: if (root.opensEditor) root.openEditor(StackView.Immediate)

    objectName: "nutritionProgramPage"
    color: Theme.background00

    NutritionProgramPreviewModel {
        id: plan
        questionnaire: root.questionnaire
    }
    SnackbarHost { id: snackbars }
    Connections {
        target: root.answersSave
        function onKept() { root.afterKept() }
    }

    StackView {
        id: stack
        objectName: "nutritionStack"
        anchors.fill: parent
        initialItem: programView
    }

    Component {
        id: editorComponent
        EditQuestionnaireNutritionData {
            windowWidth: root.windowWidth
            onLeaveRequested: root.opensEditor ? root.leave() : stack.pop()
            onSaveRequested: answers => {
                if (root.answersSave) {
                    root.answersSave.save(answers);
                    return;
                }
                plan.keep(answers);
                root.afterKept();
            }
        }
    }

    Item {
        id: programView
        ResponsiveAppBar {
            id: appBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: Texts.nutrition.nutritionProgram.title
            keepsTitleBar: true
            showsBack: root.routed
            windowWidth: root.windowWidth
            onBackClicked: root.leave()
            actions: [
                RoundButton {
                    objectName: "editButton"
                    flat: true
                    contentItem: MaterialIcon { name: "edit" }
                    onClicked: root.openEditor(StackView.PushTransition)
                }
            ]
        }
        ScrollView {
            id: scroll
            anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
            contentWidth: availableWidth
            ResponsiveContainer {
                width: scroll.availableWidth
                Column {
                    id: column
                    width: parent ? parent.width : 0
                    topPadding: Theme.spacing.l
                    bottomPadding: 100
                    spacing: 12
                    MyCard {
                        id: caloriesCard
                        width: column.width
                        implicitHeight: calories.implicitHeight + 2 * Theme.spacing.l
                        CalorieIntakeResults {
                            id: calories
                            objectName: "calorieResults"
                            x: Theme.spacing.l; y: Theme.spacing.l
                            width: caloriesCard.width - 2 * Theme.spacing.l
                            results: plan.results
                            compact: false
                        }
                    }
                    MyCard {
                        id: macrosCard
                        width: column.width
                        implicitHeight: macros.implicitHeight + 2 * Theme.spacing.l
                        MacroResults {
                            id: macros
                            x: Theme.spacing.l; y: Theme.spacing.l
                            width: macrosCard.width - 2 * Theme.spacing.l
                            results: plan.results
                            compact: false
                        }
                    }
                    WeightTrackingRecommendations { width: column.width }
                    SleepRecommendations { width: column.width }
                    WaterIntakeRecommendations { width: column.width }
                    DietExplanations { width: column.width }
                    SupplementRecommendations { width: column.width }
                    Label {
                        width: column.width
                        text: Texts.nutrition.nutritionProgram.disclaimer
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                    }
                }
            }
        }
    }

    SnackbarLayer { host: snackbars }
}
