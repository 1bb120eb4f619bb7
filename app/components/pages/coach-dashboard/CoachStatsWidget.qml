import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The two client counts of the coach home, drawn as a shimmering placeholder while they load.
MyCard {
    id: root
    required property CoachHomePageViewModel model

    objectName: "coachStatsWidget"
    implicitHeight: 102

    Row {
        x: 16
        y: 16
        width: root.width - 32
        height: root.height - 32
        Repeater {
            model: [
                { name: "activeClients", value: root.model.activeClientsText, label: Texts.coaching.home.activeClients },
                { name: "newClients", value: root.model.newClientsText, label: Texts.coaching.home.newClients }
            ]
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                width: (root.width - 33) / 2
                height: parent.height
                Rectangle {
                    visible: cell.index === 1
                    width: 1
                    height: 70
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.foreground
                }
                Column {
                    anchors.centerIn: parent
                    Text {
                        objectName: cell.modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData.value
                        font: Theme.displayLarge.font
                        color: Theme.text
                        opacity: root.model.statsLoading ? 0.3 : 1
                        SequentialAnimation on opacity {
                            running: root.model.statsLoading
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.3; to: 0.1; duration: 700 }
                            NumberAnimation { from: 0.1; to: 0.3; duration: 700 }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData.label
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                }
            }
        }
    }
}
