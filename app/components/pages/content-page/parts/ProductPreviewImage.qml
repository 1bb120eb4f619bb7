import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// A product's picture cropped to fill its area, with the top corners rounded to the card; without a
// picture, or when it fails to load, a diagonal gradient with a faint fitness icon.
Item {
    id: root
    property string imageUrl
    property real radius: 12
    property bool skeleton: false

    readonly property bool showsPlaceholder: root.imageUrl.length === 0 || picture.status === Image.Error
    clip: true

    LinearGradient {
        objectName: "productPlaceholder"
        anchors.fill: parent
        visible: root.showsPlaceholder
        start: Qt.point(0, 0)
        end: Qt.point(width, height)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.background10 }
            GradientStop { position: 1; color: Theme.background00 }
        }
        MaterialIcon {
            anchors.centerIn: parent
            name: "fitness_center"
            size: 28
            color: Theme.faintText
            opacity: 0.5
        }
    }
    Image {
        id: picture
        objectName: "productImage"
        anchors.fill: parent
        visible: !root.showsPlaceholder && status === Image.Ready
        source: root.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        visible: root.skeleton || (!root.showsPlaceholder && picture.status === Image.Loading)
        color: Qt.alpha(Theme.textAlpha, 0.2)
    }
}
