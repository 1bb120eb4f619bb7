import QtQuick
import Movara.Shared
import Movara.WorkoutLogSections

// The personal records a workout set: a header with their number and a strip of record cards.
// Nothing at all when the workout set none.
Item {
    id: root
    required property NewPersonalRecordOverviewModel model

    implicitWidth: 400
    implicitHeight: root.model.isEmpty ? 0 : column.implicitHeight
    visible: !root.model.isEmpty

    Column {
        id: column
        width: root.width
        spacing: 12

        Row {
            spacing: 8
            MaterialIcon { name: "emoji_events"; size: 22; color: Theme.primaryAccent }
            Text {
                objectName: "newRecordsTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(24, countText.implicitWidth + 14)
                height: 22
                radius: 11
                color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                Text {
                    id: countText
                    objectName: "newRecordsCount"
                    anchors.centerIn: parent
                    text: root.model.count
                    font: Theme.labelMedium.font
                    color: Theme.primaryAccent
                }
            }
        }

        ListView {
            objectName: "newRecordsStrip"
            width: parent.width
            height: 130
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: root.model.achievements
            delegate: PrAchievementCard {
                required property var modelData
                height: 130
                achievement: modelData
            }
        }
    }
}
