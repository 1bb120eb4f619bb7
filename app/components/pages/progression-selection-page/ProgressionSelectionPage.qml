import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ProgressionSelectionPage

// The choice of an exercise's progression: the preview of the chosen one beside the list when the window is
// wider than high, above it otherwise; "Save" while a temporary choice waits.
Page {
    id: root
    objectName: "progressionSelectionPage"
    required property ProgressionSelectionPageViewModel model
    readonly property bool sideBySide: root.width > root.height

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        Row {
            anchors.fill: parent
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "leave"
                contentItem: MaterialIcon { name: "close"; color: Theme.text }
                onClicked: root.model.leave()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 200
                text: Texts.workout.selectProgression
                font: Theme.appBarTitle.font
                color: Theme.appBarTitle.color
                elide: Text.ElideRight
            }
            KitFilledButton {
                objectName: "save"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.canSave
                tonal: true
                iconName: "check"
                text: Texts.app.general.save
                onClicked: root.model.save()
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: layout.implicitHeight + 150
        clip: true
        Grid {
            id: layout
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: root.width - 2 * Theme.spacing.l
            columns: root.sideBySide ? 2 : 1
            spacing: Theme.spacing.l
            MyCard {
                objectName: "progressionPreview"
                width: root.sideBySide ? (layout.width - Theme.spacing.l) * 2 / 3 : layout.width
                height: width * 9 / 16
                Label {
                    anchors.centerIn: parent
                    text: root.model.selectedPresetName
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
            }
            MyCard {
                width: root.sideBySide ? (layout.width - Theme.spacing.l) / 3 : layout.width
                height: picker.implicitHeight + 2 * Theme.spacing.m
                Column {
                    id: picker
                    x: Theme.spacing.m
                    y: Theme.spacing.m
                    width: parent.width - 2 * Theme.spacing.m
                    spacing: Theme.spacing.xs
                    Label { text: root.model.exerciseName; font: Theme.titleSmall.font; color: Theme.text }
                    Repeater {
                        model: root.model.progressions
                        delegate: ItemDelegate {
                            required property var modelData
                            objectName: "progression_" + modelData.id
                            width: picker.width
                            text: modelData.name
                            highlighted: modelData.selected
                            onClicked: root.model.select(modelData.id)
                        }
                    }
                }
            }
        }
    }
}
