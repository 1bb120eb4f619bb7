import QtQuick
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Movara.Shared

// One circle of the avatar row: the user's picture, a spinner while the user or picture loads, a person
// symbol for a user that does not exist, or the "+n" of the users not drawn.
Item {
    id: root
    property real size: 24
    property bool loading: true
    property bool found: false
    property string imageUrl: ""
    property string moreText: ""

    readonly property bool isMore: root.moreText.length > 0
    readonly property bool pictureShown: !root.isMore && !root.loading && root.found && picture.status === Image.Ready
    readonly property bool spinning: !root.isMore && (root.loading || (root.found && picture.status === Image.Loading))
    readonly property bool failed: !root.isMore && !root.loading && (!root.found || picture.status === Image.Error)

    width: root.size
    height: root.size

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: root.isMore ? "#FF1E88E5" : "#FFE0E0E0"
        border.width: 2
        border.color: "white"
        // An unknown renderer (not yet in a window) waits too: the first shadow made probes the graphics driver.
        layer.enabled: (root.isMore || root.pictureShown) && GraphicsInfo.api !== GraphicsInfo.Software
                       && GraphicsInfo.api !== GraphicsInfo.Unknown
        layer.effect: DropShadow { verticalOffset: 2; radius: 4; color: "#1A000000" }
    }
    Image {
        id: picture
        objectName: "avatarPicture"
        anchors.fill: parent
        anchors.margins: 2
        visible: false
        source: !root.isMore && !root.loading && root.found ? root.imageUrl : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: root.size * 2
    }
    OpacityMask {
        anchors.fill: picture
        visible: root.pictureShown
        source: picture
        maskSource: Rectangle { width: picture.width; height: picture.height; radius: width / 2 }
    }
    BusyIndicator {
        objectName: "avatarSpinner"
        anchors.centerIn: parent
        visible: root.spinning
        running: visible
        width: root.size * 0.3
        height: width
        padding: 0
    }
    MaterialIcon {
        objectName: "avatarError"
        anchors.centerIn: parent
        visible: root.failed
        name: "person"
        size: root.size * 0.6
        color: "#FF757575"
    }
    Text {
        objectName: "moreText"
        anchors.centerIn: parent
        visible: root.isMore
        text: root.moreText
        color: "white"
        font.family: Theme.labelSmall.font.family
        font.pixelSize: Math.max(1, root.size * 0.25)
        font.weight: Font.Bold
    }
}
