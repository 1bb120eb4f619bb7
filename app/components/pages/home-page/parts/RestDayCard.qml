import QtQuick
import Movara.Shared
import Movara.Texts

// A rest day: the round rest picture, "Today" when it is today's, and the title.
MyCard {
    id: root
    property bool isToday: false

    objectName: "restDayCard"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m

    Row {
        id: row
        x: Theme.spacing.m
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.m
        RestDayIcon { size: 48 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "restDayToday"
                visible: root.isToday
                text: Texts.app.homePageStart.today
                font: Theme.labelMedium.font
                color: Theme.primaryAccent
            }
            Text {
                text: Texts.program.restDay
                font: Theme.titleMedium.font
                color: Theme.text
            }
        }
    }
}
