import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProgramPage

// "Select Schedules": the coach workspace's schedule list (search, sorting, columns, actions, create, select
// all), each change of its ticks reported to the editor; "Done" takes the choice, closing otherwise keeps the
// editor's. Without that list (the editor on its own) plain rows with checkboxes stand in.
KitPageDialog {
    id: root
    objectName: "schedulePicker"
    required property EditProgramPageViewModel model

    width: Math.min(800, parent ? parent.width : 800)
    height: Math.min(600, parent ? parent.height : 600)
    padding: 0
    visible: root.model.schedulePickerOpen
    onRejected: root.model.dismissPicker()
    onClosed: if (root.model.schedulePickerOpen) root.model.dismissPicker()
    background: Rectangle { color: Theme.background00; radius: Theme.cornerRadius }

    // The list comes from the coach workspace, which the App links.
    readonly property QtObject picker: root.model.schedulePicker
    onPickerChanged: {
        if (root.picker)
            pickerList.setSource("qrc:/qt/qml/Movara/CoachDashboard/SchedulesTabRefactored.qml", { tab: root.picker })
        else
            pickerList.source = ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.s
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.s
                text: Texts.program.editProgramPage.selectSchedules
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Button {
                objectName: "pickerDone"
                flat: true
                text: Texts.program.editProgramPage.done
                onClicked: root.model.confirmPicker()
            }
        }
        Loader {
            id: pickerList
            objectName: "schedulePickerList"
            visible: root.picker !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        PlaceKeepingListView {
            id: rows
            objectName: "pickerRows"
            visible: root.picker === null
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model.pickerRows
            // A plain row rather than a CheckDelegate: the picker may list a thousand schedules.
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                readonly property bool checked: row.modelData.checked
                objectName: "pickerRow_" + index
                width: ListView.view.width
                height: 48
                Rectangle { anchors.fill: parent; color: Theme.text; opacity: tap.pressed ? 0.12 : 0 }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacing.m
                    anchors.right: box.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.title
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    id: box
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing.m
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.checked ? "check_box" : "check_box_outline_blank"
                    size: Theme.sizes.iconMedium
                    color: row.checked ? Theme.primaryAccent : Theme.mutedText
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: rows.keepingPlace(() => root.model.togglePicked(row.modelData.id))
                }
            }
        }
    }
}
