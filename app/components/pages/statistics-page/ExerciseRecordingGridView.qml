import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.StatisticsPage

// The grid of recorded sets: a card per set with its thumbnail, status chips and caption, laid out at its
// full height (the surrounding page scrolls it); a card opens the set's note page.
Item {
    id: root
    required property ExerciseRecordingGridViewModel model
    // An inner margin of 8 on all sides inside a scrolling page.
    property bool padded: false
    readonly property real margin: root.padded ? 8 : 0
    readonly property real cell: root.model.columns > 0
        ? (root.width - 2 * root.margin - (root.model.columns - 1) * 8) / root.model.columns : root.width

    objectName: "exerciseRecordingGridView"
    implicitHeight: root.model.ready ? grid.height + 2 * root.margin : 64

    Binding {
        target: root.model
        property: "screenWidth"
        value: root.Window.window ? root.Window.window.width : root.width
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: !root.model.ready
        running: visible
    }

    Grid {
        id: grid
        x: root.margin
        y: root.margin
        visible: root.model.ready
        columns: Math.max(1, root.model.columns)
        spacing: 8

        Repeater {
            model: root.model.cards
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "recordingCard" + index
                width: root.cell
                height: root.cell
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
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: card.modelData.localVideo !== "" && card.modelData.thumbnail === ""
                    running: visible
                }
                // Centred in the part the chips and the caption leave free.
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(4, (parent.height - cardOverlay.height - height) / 2)
                    visible: card.modelData.localVideo === "" && card.modelData.attachmentThumbnail === ""
                    name: "image"
                    color: Theme.hintText
                    size: 40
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
                    onClicked: root.model.open(card.index)
                }
            }
        }
        // While a page loads: a cell with a progress indicator 32 pixels below its top.
        Item {
            visible: root.model.isLoading
            width: root.cell
            height: visible ? 72 : 0
            BusyIndicator {
                objectName: "recordingGridLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                running: parent.visible
            }
        }
    }
}
