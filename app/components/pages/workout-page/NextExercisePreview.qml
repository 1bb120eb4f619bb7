import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The large up-next card: the next exercise's picture with "Next Up", its header and a "View" button that
// pages to it, on a dark gradient so that the texts read in either theme.
Rectangle {
    id: root
    /// A nextExercisePreviewLook.
    required property var look
    signal viewRequested()

    implicitHeight: 180
    radius: 20
    border.color: Theme.foreground
    color: Theme.background10
    clip: true

    Image {
        anchors.fill: parent
        source: root.look.thumbnailUrl
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: row.implicitHeight + 24
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "nextUpLabel"
                    text: Texts.workout.upcomingExercise.nextUp.toUpperCase()
                    font: Theme.labelLarge.font
                    color: Theme.darkTextAlpha
                }
                ExerciseCardHeader {
                    Layout.fillWidth: true
                    exercise: root.look.exercise
                    setCount: root.look.setCount
                    counterLayout: true
                    inverseForegroundColor: true
                }
            }
            KitFilledButton {
                objectName: "viewNext"
                visible: root.look.pageIndex >= 0
                iconName: "arrow_forward"
                text: Texts.app.general.view
                onClicked: root.viewRequested()
            }
        }
    }
}
