import QtQuick
import Movara.Shared
import Movara.StatisticsPage as Statistics

// The newest personal records of the statistics' user: a title with a trophy and a strip of record cards,
// each opening its preset's statistics. Nothing at all when there are none.
Item {
    id: root
    required property Statistics.RecentNewPersonalRecordOverviewModel model

    objectName: "recentNewPersonalRecords"
    implicitHeight: root.model.isEmpty ? 0 : column.implicitHeight
    visible: !root.model.isEmpty

    Column {
        id: column
        width: root.width
        topPadding: 8
        bottomPadding: 8

        Row {
            x: 16
            topPadding: 6
            bottomPadding: 6
            spacing: 8
            MaterialIcon { name: "emoji_events"; size: 22; color: Theme.primaryAccent }
            Text {
                objectName: "recentRecordsTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.title
                font.family: Theme.titleMedium.font.family
                font.pixelSize: Theme.titleMedium.font.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }

        ListView {
            objectName: "recentRecordsStrip"
            width: column.width
            height: 130
            orientation: ListView.Horizontal
            spacing: 8
            leftMargin: 12
            rightMargin: 12
            clip: true
            // Cards past the right edge are made as the strip scrolls to them: the buffer would make them
            // while the tab opens, a frame after the rest, for cards no one sees yet.
            cacheBuffer: 0
            model: root.model.achievements
            delegate: PrAchievementCard {
                required property var modelData
                required property int index
                objectName: "recentRecordCard_" + index
                height: 130
                achievement: modelData
                tappable: true
                onTapped: root.model.open(index)
            }
        }
    }
}
