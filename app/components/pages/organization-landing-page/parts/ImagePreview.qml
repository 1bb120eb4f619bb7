import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// A stored picture across the full width, cropped to a fixed ratio or shown whole, with the round close
// button that clears it.
Item {
    id: root
    required property string source
    /// Width over height; 0 shows the whole picture at its own ratio.
    property real aspectRatio: 0

    signal removeClicked()

    Layout.fillWidth: true
    implicitHeight: root.aspectRatio > 0 ? width / root.aspectRatio
                                         : (picture.implicitWidth > 0 ? width * picture.implicitHeight / picture.implicitWidth
                                                                      : Theme.sizes.media)

    Rectangle {
        anchors.fill: parent
        radius: Theme.cornerRadius
        color: Theme.background10
        clip: true
        Image {
            id: picture
            objectName: "previewImage"
            anchors.fill: parent
            source: root.source
            fillMode: root.aspectRatio > 0 ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            asynchronous: true
        }
    }
    RoundButton {
        objectName: "removeImageButton"
        anchors { top: parent.top; right: parent.right; margins: 8 }
        width: 36; height: 36; padding: 0
        ToolTip.visible: hovered
        ToolTip.text: Texts.organization.landingEditor.frame.removeImage
        background: Rectangle { radius: width / 2; color: Qt.rgba(0, 0, 0, 0.54) }
        contentItem: MaterialIcon { name: "close"; size: 20; color: "white" }
        onClicked: root.removeClicked()
    }
}
