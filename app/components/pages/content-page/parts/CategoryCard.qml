import QtQuick
import Movara.Shared

// The tile of a workout category: its picture cropped to cover an 8:3 card, or a plain area without one,
// and the category's name in white at the bottom.
MyCard {
    id: root
    property string name
    property string tileImage
    property bool skeleton: false

    objectName: "categoryCard"
    implicitHeight: width * 3 / 8
    color: Theme.background10
    radius: 14
    tappable: !root.skeleton

    Image {
        objectName: "categoryImage"
        anchors.fill: parent
        visible: root.tileImage.length > 0 && status === Image.Ready
        source: root.tileImage
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Text {
        id: label
        objectName: "categoryName"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 14
        text: root.name
        color: "white"
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 20
        font.bold: true
        elide: Text.ElideRight
        // A soft dark edge keeps the name readable on light pictures.
        style: Text.Raised
        styleColor: "#80000000"
    }
}
