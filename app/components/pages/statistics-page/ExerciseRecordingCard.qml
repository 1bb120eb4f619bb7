import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage

// A recorded set's card: its thumbnail (or a placeholder), status chips and caption; a click opens the set.
Rectangle {
    id: card
    required property var modelData
    required property int index
    required property ExerciseRecordingGridViewModel grid
    objectName: "recordingCard" + index
    radius: 12
    clip: true
    color: Theme.background05

    Image {
        id: frame
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: card.modelData.localVideo !== "" ? card.modelData.thumbnail : card.modelData.attachmentThumbnail
    }
    // Made only while a thumbnail is being taken: a spinner in every card of a large library cost more
    // than the rest of the card.
    Loader {
        anchors.centerIn: parent
        active: card.modelData.localVideo !== "" && card.modelData.thumbnail === ""
        sourceComponent: BusyIndicator { running: true }
    }
    // Centred in the part the chips and the caption leave free; one painted symbol that the cards share.
    SymbolFace {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(4, (parent.height - cardOverlay.height - height) / 2)
        // Also when the thumbnail could not be loaded: a video library may not have made one yet.
        visible: (card.modelData.localVideo === "" && card.modelData.attachmentThumbnail === "")
                 || frame.status === Image.Error
        width: 40
        height: 40
        text: "image"
        font.family: "Material Icons"
        font.pixelSize: 40
        color: Theme.hintText
    }

    Column {
        id: cardOverlay
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Flow {
            objectName: "recordingChips"
            x: 8
            width: parent.width - 16
            spacing: 4
            bottomPadding: 4
            Repeater {
                model: card.modelData.chips
                delegate: Rectangle {
                    required property var modelData
                    objectName: "recordingChip"
                    readonly property string text: modelData.text
                    radius: height / 2
                    width: chipText.implicitWidth + 16
                    height: chipText.implicitHeight + 8
                    color: modelData.style === "success" ? Theme.success
                         : modelData.style === "accent" ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.5)
                         : Qt.rgba(1, 1, 1, 0.5)
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: parent.modelData.text
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: parent.modelData.style === "neutral" ? "#1A1A1A" : "white"
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 36
            color: Qt.rgba(0.07, 0.07, 0.07, 0.5)
            Text {
                objectName: "recordingName"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.right: reps.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: card.modelData.name
                color: "white"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                id: reps
                objectName: "recordingReps"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: card.modelData.reps
                color: "white"
                font.pixelSize: 14
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.grid.open(card.index)
    }
}
