import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.ExerciseEvolutionPreviewPage

// One evolution before it is applied: why the user is (not yet) ready, what goes and what comes, and the
// buttons to apply, skip or reverse it.
Rectangle {
    id: root
    required property ExerciseEvolutionPreviewPageViewModel model

    objectName: "exerciseEvolutionPreviewPage"
    color: Theme.background00

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.s }
        ToolButton {
            objectName: "closePreview"
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.close()
        }
        Text {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: root.model.look.title
            font: Theme.appBarTitle.font
            color: Theme.text
            elide: Text.ElideRight
        }
    }

    BusyIndicator {
        objectName: "previewLoading"
        anchors.centerIn: parent
        visible: root.model.look.loading
        running: visible
    }

    Flickable {
        id: flick
        objectName: "previewList"
        visible: !root.model.look.loading
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: action.top; topMargin: Theme.spacing.s }
        clip: true
        contentHeight: list.implicitHeight
        Column {
            id: list
            x: Theme.spacing.l
            width: flick.width - 2 * Theme.spacing.l
            spacing: Theme.spacing.s
            InfoCardWithIcon {
                objectName: "previewMessage"
                width: list.width
                text: root.model.look.message
            }
            Repeater {
                model: root.model.look.sections
                delegate: EvolutionPreviewSection {
                    required property var modelData
                    width: list.width
                    section: modelData
                    pageState: root.model.pageState
                    rowPage: root.model.rowPage
                    onRowTapped: (number, isCollapsed) => root.model.selectExercise(number, isCollapsed)
                }
            }
            // Room at the end so that the last row scrolls clear of the buttons.
            Item { width: 1; height: 100 }
        }
    }

    EvolutionPreviewActions {
        id: action
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !root.model.look.loading
        height: visible ? implicitHeight : 0
        look: root.model.look
        busy: root.model.busy
        onSkip: root.model.skip()
        onExecute: root.model.execute()
    }
}
