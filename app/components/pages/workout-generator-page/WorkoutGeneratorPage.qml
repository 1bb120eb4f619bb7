import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutGeneratorPage

// The page that asks for one generated workout: the generator's card texts above the workout questionnaire
// flow, started with the answers the page chose.
Rectangle {
    id: root
    required property WorkoutGeneratorPageViewModel model
    objectName: "workoutGeneratorPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    // Answers saved or a sign-in elsewhere count when the page is shown again.
    StackView.onActivated: root.model.refresh()

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "workoutGeneratorBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.pop()
            }
            Text {
                objectName: "workoutGeneratorTitle"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "workoutGeneratorScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            Column {
                x: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                spacing: Theme.spacing.l

                Text {
                    objectName: "workoutGeneratorSubtitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.model.subtitle
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                }
                QuestionnaireFlowSlot {
                    width: parent.width
                    model: root.model
                }
            }
        }
    }
}
