import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// A bottom sheet of 80 % of the window's height with a drag handle, its title and "Cancel" / "Done".
KitPopup {
    id: root
    required property string title
    default property alias content: body.data
    signal cancelled()
    signal accepted()

    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, 720) : 0
    height: parent ? parent.height * 0.8 : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The choices and buttons are style controls: they follow the App's theme, not the style's default.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    // Any way of closing other than Done drops the sheet's choice.
    onClosed: root.cancelled()

    background: Rectangle {
        radius: 16
        color: Theme.background05
    }

    Rectangle {
        id: handle
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing.s
        width: 32
        height: 4
        radius: 2
        color: Theme.textAlpha
    }
    Item {
        id: bar
        y: handle.y + handle.height + Theme.spacing.s
        width: parent.width
        height: 48
        Text {
            objectName: "sheetTitle"
            x: Theme.spacing.l
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.text
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.s
            anchors.verticalCenter: parent.verticalCenter
            Button {
                objectName: "sheetCancel"
                flat: true
                text: Texts.app.general.cancel
                onClicked: root.close()
            }
            Button {
                objectName: "sheetDone"
                flat: true
                Material.foreground: Theme.primaryAccent
                text: Texts.app.general.done
                onClicked: root.accepted()
            }
        }
    }
    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.y + bar.height
        contentHeight: body.implicitHeight + Theme.spacing.l
        clip: true
        Column {
            id: body
            x: Theme.spacing.l
            width: parent.width - 2 * Theme.spacing.l
            spacing: Theme.spacing.m
        }
    }
}
