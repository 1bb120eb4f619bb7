import QtQuick
import Movara.Shared
import Movara.Onboarding

// The five exercises of "The Big 5", paged sideways, each card 70 % of the width.
ListView {
    id: root
    required property var exercises

    objectName: "exerciseCarousel"
    height: 300
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    // Each card snaps to the start; the first one is shown first.
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: 0
    preferredHighlightEnd: root.width * 0.7
    currentIndex: 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    model: root.exercises
    delegate: MyCard {
        id: card
        required property var modelData
        required property int index
        objectName: "exerciseCard" + card.index
        width: root.width * 0.7
        height: root.height
        radius: 12
        elevation: 0
        margin: 4
        Item {
            width: card.width - 2 * card.margin
            height: card.height - 2 * card.margin
            Image {
                anchors.fill: parent
                source: card.modelData.image
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: caption.implicitHeight + 16
                color: Qt.rgba(0, 0, 0, 0.4)
                Text {
                    id: caption
                    objectName: "exerciseTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: card.modelData.title
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.text
                }
            }
        }
    }
}
