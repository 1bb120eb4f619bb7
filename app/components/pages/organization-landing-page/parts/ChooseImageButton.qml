import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The outlined button that picks and uploads an editor's picture; while it uploads it is disabled and
// shows a small spinner and "Uploading...".
Button {
    id: root
    property bool uploading: false

    objectName: "chooseImageButton"
    Layout.fillWidth: true
    enabled: !root.uploading
    flat: true
    implicitHeight: Theme.sizes.control
    background: Rectangle {
        radius: Theme.shapes.pill
        color: "transparent"
        border.width: 1
        border.color: Theme.inputBorder
        opacity: root.enabled ? 1 : 0.6
    }
    contentItem: Item {
        implicitWidth: chooseRow.implicitWidth
        implicitHeight: chooseRow.implicitHeight
        Row {
            id: chooseRow
            anchors.centerIn: parent
            spacing: Theme.spacing.s
            BusyIndicator {
                objectName: "uploadSpinner"
                visible: root.uploading
                running: visible
                width: 18; height: 18; padding: 0
                anchors.verticalCenter: parent.verticalCenter
            }
            MaterialIcon {
                visible: !root.uploading
                name: "image"
                size: Theme.sizes.iconMedium
                color: Theme.primaryAccent
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "chooseImageLabel"
                text: root.uploading ? Texts.organization.landingEditor.frame.uploading : Texts.organization.landingEditor.frame.chooseImage
                font: Theme.labelLarge.font
                color: Theme.primaryAccent
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
