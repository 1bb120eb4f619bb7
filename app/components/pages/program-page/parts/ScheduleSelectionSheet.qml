import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ProgramPage

// "Select a Schedule": one radio row per schedule of the program; choosing one shows it and closes.
KitPopup {
    id: root
    objectName: "scheduleSelectionSheet"
    required property ProgramPageViewModel model

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.8 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    background: Rectangle { color: Theme.background00; radius: 16 }

    // Choosing rebuilds the rows, the chosen one included, so the model says when to close.
    Connections {
        target: root.model
        function onScheduleChosen() { root.close() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.s
            width: 40
            height: 4
            radius: 2
            color: Theme.mutedText
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.s
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.s
                text: Texts.program.programPage.selectASchedule
                font: Theme.titleMedium.font
                color: Theme.text
            }
            ToolButton {
                objectName: "closeScheduleSheet"
                contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.close()
            }
        }
        ListView {
            objectName: "scheduleChoices"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.opened ? root.model.scheduleChoices : []
            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                objectName: "scheduleChoice_" + index
                width: ListView.view.width
                contentItem: RowLayout {
                    RadioButton {
                        objectName: "choiceRadio"
                        checked: row.modelData.selected
                        onClicked: row.clicked()
                    }
                    Text {
                        objectName: "choiceTitle"
                        Layout.fillWidth: true
                        text: row.modelData.title
                        font: Theme.bodyMedium.font
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                }
                onClicked: root.model.chooseSchedule(row.modelData.id)
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.background10 }
            }
        }
    }
}
