import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.EditBaseExercise
import Movara.PrescriptionEditor
import Movara.CreateRoutinePage

// The editor of one base exercise: the required inputs, the prescription, the configuration flags and the
// exercise information; two columns from 1200 pixels on. Enter anywhere on the page saves, as the check
// mark does.
Item {
    id: root
    required property EditBaseExerciseMainPageViewModel model

    Binding { target: root.model; property: "windowWidth"; value: root.width }

    Shortcut {
        objectName: "enterSaves"
        sequences: ["Return", "Enter"]
        context: Qt.WindowShortcut
        enabled: root.visible
        onActivated: root.model.onSave()
    }
    // In a field Enter never reaches the shortcut: the field claims it for a line break.
    EnterKeyWatch {
        objectName: "enterInAField"
        onPressed: root.model.onSave()
    }

    // Rounded as the inset dialog that shows it on wide windows.
    Rectangle { anchors.fill: parent; color: Theme.background00; radius: 24 }

    EditorAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
        onBack: root.model.leave()
        onSave: root.model.onSave()
    }

    Flickable {
        id: scroller
        objectName: "editorScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: layout.implicitHeight + 2 * Theme.spacing.l
        ScrollBar.vertical: ScrollBar {}

        ResponsiveContainer {
            y: Theme.spacing.l
            width: scroller.width
            height: layout.implicitHeight
            Row {
                id: layout
                spacing: Theme.spacing.l
                readonly property real columnWidth: root.model.isWide ? (width - spacing) / 2 : width

                Column {
                    width: layout.columnWidth
                    spacing: Theme.spacing.l
                    EditBaseExerciseRequiredInput {
                        objectName: "requiredInput"
                        width: parent.width
                        model: root.model.required
                    }
                    EditPrescriptionNewComponent {
                        objectName: "prescriptionNarrow"
                        width: parent.width
                        visible: !root.model.isWide
                        model: root.model.prescription
                    }
                    EditExercisePresetConfig {
                        objectName: "configInput"
                        width: parent.width
                        model: root.model.config
                    }
                    EditBaseExerciseProgressionInput {
                        objectName: "progressionNarrow"
                        width: parent.width
                        visible: !root.model.isWide && root.model.showProgressions
                        model: root.model.progressions
                    }
                    EditBaseExerciseInfoInput {
                        objectName: "infoInput"
                        width: parent.width
                        model: root.model.info
                    }
                    EditBaseExerciseProgressionInput {
                        objectName: "progressionWide"
                        width: parent.width
                        visible: root.model.isWide && root.model.showProgressions
                        model: root.model.progressions
                    }
                }
                EditPrescriptionNewComponent {
                    objectName: "prescriptionWide"
                    width: layout.columnWidth
                    visible: root.model.isWide
                    model: root.model.prescription
                }
            }
        }
    }
}
