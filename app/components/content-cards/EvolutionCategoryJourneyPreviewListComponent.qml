import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// One evolution category of a program: "<name> Journey" with the "View" link to its evolution tree, then the
// category's exercises of the current phase, each with its progress and, once its status is known, its bar
// and how far the whole exercise is mastered.
MyCard {
    id: root
    required property scheduleRecord schedule
    // The category as stored: "name" and "abilities".
    required property var category
    // Carries out an evolution chosen in the tree; none opens it read-only.
    property EvolutionHandler evolutionHandler: null

    implicitWidth: 400
    implicitHeight: content.implicitHeight + 24
    radius: 12

    EvolutionCategoryJourneyViewModel {
        id: vm
        schedule: root.schedule
        category: root.category
        evolutionHandler: root.evolutionHandler
    }

    Column {
        id: content
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, view.implicitHeight)
            Heading {
                id: title
                objectName: "categoryTitle"
                width: parent.width - view.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: vm.title
                fontSize: 17
            }
            Button {
                id: view
                objectName: "viewTree"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                highlighted: true
                text: Texts.program.viewJourneyTree
                onClicked: vm.openTree()
            }
        }
        Text {
            objectName: "notIncluded"
            visible: vm.isEmpty
            width: parent.width
            wrapMode: Text.WordWrap
            text: Texts.program.notIncludedInProgram
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.italic: true
            color: Theme.text
        }
        Repeater {
            objectName: "exerciseRows"
            model: vm.rows
            delegate: Row {
                id: row
                required property var modelData
                width: content.width
                spacing: 12
                MyCard {
                    width: 70
                    height: 70
                    radius: 12
                    clip: true
                    MediaItem { anchors.fill: parent; url: row.modelData.thumbnail; type: "image" }
                }
                Column {
                    width: parent.width - 82
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        objectName: "exerciseTitle"
                        width: parent.width
                        text: row.modelData.title
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: Theme.bodyMedium.font.pixelSize
                        font.bold: true
                        color: Theme.text
                    }
                    Rectangle {
                        objectName: "exerciseBar"
                        visible: row.modelData.hasStatus
                        width: parent.width
                        height: 10
                        radius: 12
                        color: Qt.alpha(Theme.primaryAccent, 0.2)
                        Rectangle {
                            width: parent.width * row.modelData.barValue
                            height: parent.height
                            radius: 12
                            color: Theme.primaryAccent
                        }
                    }
                    Text {
                        objectName: "masteryLabel"
                        visible: row.modelData.masteryLabel.length > 0
                        width: parent.width
                        text: row.modelData.masteryLabel
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.family: Theme.bodySmall.font.family
                        font.pixelSize: 12
                        color: Qt.alpha(Theme.text, 0.6)
                    }
                }
            }
        }
    }
}
