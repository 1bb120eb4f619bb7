import QtQuick
import Movara.Shared
import Movara.Texts

// The picture tile of one equipment name, with its translated name below when asked. The tile stays empty
// for a name without a picture of the app's own.
Column {
    id: root
    required property string equipment
    required property bool showLabel
    property real pictureWidth: 70
    property real pictureHeight: 70
    // The app's picture of the equipment; none leaves the tile empty.
    property url picture: ""

    spacing: 8

    MyCard {
        objectName: "equipmentTile"
        width: root.pictureWidth
        height: root.pictureHeight
        radius: 12
        Image {
            objectName: "equipmentTilePicture"
            anchors.fill: parent
            anchors.margins: Math.round(root.pictureWidth / 10)
            visible: root.picture.toString().length > 0
            source: root.picture
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(root.pictureWidth * 2, root.pictureHeight * 2)
        }
    }
    Text {
        objectName: "equipmentLabel"
        visible: root.showLabel
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, 80)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        text: Texts.tree.mapText("constants.equipments", root.equipment) ?? root.equipment
        color: Qt.alpha(Theme.text, 0.5)
        font: Theme.bodySmall.font
    }
}
