import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage
import Movara.ManageSchedulePage

// The equipment of the quick settings: the equipment question on a copy of the answers, applied by Done.
KitPopup {
    id: root
    objectName: "quickEquipmentSheet"
    required property PersonalProgramPageViewModel model
    readonly property real areaHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    width: parent ? parent.width : 0
    height: root.areaHeight * 0.8
    y: root.areaHeight - root.height
    onOpened: root.model.openEquipmentSheet()

    background: Rectangle {
        color: Theme.background00
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40; implicitHeight: 4; radius: 2
            color: Qt.rgba(Theme.mutedText.r, Theme.mutedText.g, Theme.mutedText.b, 0.3)
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            Label {
                Layout.fillWidth: true
                text: Texts.routine.routineAdjustments.equipmentSelection
                font.pixelSize: 18
                color: Theme.text
            }
            Button {
                objectName: "quickEquipmentCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: { root.model.cancelSheet(); root.close() }
            }
            Button {
                objectName: "quickEquipmentDone"
                flat: true
                text: Texts.app.general.done
                Material.foreground: Theme.primaryAccent
                onClicked: { root.close(); root.model.applySheet() }
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.model.equipmentSheetAnswers !== null
            sourceComponent: ProgramEquipmentSelectionPage {
                questionnaire: root.model.equipmentSheetAnswers
                showBottomNavigation: false
            }
        }
    }
}
