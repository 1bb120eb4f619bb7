import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// One goal journey: its title with the "Full Journey" link to its graph, then one row per step currently
// trained, each with its picture, its name (a tap opens the exercise, except for a set of alternatives) and
// its bar towards the next step.
MyCard {
    id: root
    // The journey as its schedule stores it.
    required property var journey

    implicitWidth: 400
    implicitHeight: content.implicitHeight + 24
    radius: 12

    GoalJourneyPreviewViewModel {
        id: vm
        journey: root.journey
    }

    Column {
        id: content
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, fullJourney.implicitHeight)
            Heading {
                id: title
                objectName: "journeyTitle"
                width: parent.width - fullJourney.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: vm.title
                fontSize: 17
            }
            Button {
                id: fullJourney
                objectName: "fullJourney"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                highlighted: true
                text: Texts.program.goalJourneyPreview.fullJourney + "  \u203A"
                onClicked: vm.openFullJourney()
            }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.alpha(Theme.text, 0.1) }

        Repeater {
            objectName: "journeyRows"
            model: vm.rows
            delegate: Row {
                id: row
                required property var modelData
                required property int index
                width: content.width
                spacing: 12
                MyCard {
                    width: 80
                    height: 80
                    radius: 12
                    clip: true
                    MediaItem { anchors.fill: parent; url: row.modelData.thumbnail; type: "image" }
                }
                Column {
                    width: parent.width - 92
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Row {
                        objectName: "stepName"
                        width: parent.width
                        spacing: 4
                        Text {
                            objectName: "stepNameText"
                            width: Math.min(implicitWidth, parent.width - (cap.visible ? cap.width + 4 : 0))
                            text: row.modelData.name
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 14
                            font.family: Theme.bodyMedium.font.family
                            font.pixelSize: 16
                            font.weight: Font.Medium
                            color: Theme.text
                        }
                        MaterialIcon {
                            id: cap
                            objectName: "tutorIcon"
                            visible: row.modelData.showsTutorIcon
                            name: "school"
                            size: 18
                        }
                        TapHandler {
                            objectName: "stepTap"
                            enabled: row.modelData.tappable
                            onTapped: vm.openStep(row.index)
                        }
                    }
                    JourneyStepBar { width: parent.width; step: row.modelData }
                }
            }
        }
    }
}
