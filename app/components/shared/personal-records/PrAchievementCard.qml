import QtQuick
import Movara.Shared

// One personal record as a card: the exercise, the kind of record beside a trophy, the record's value and
// the set behind it. Tappable only when the caller sets `tappable` and takes `tapped`.
MyCard {
    id: root
    required property prAchievementLook achievement

    width: 200
    color: "transparent"
    radius: 20

    Rectangle {
        width: root.width
        height: content.implicitHeight + 24
        radius: 20
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.06)
        border.width: 1
        border.color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)

        Column {
            id: content
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4

            Text {
                objectName: "exerciseName"
                width: parent.width
                text: root.achievement.exerciseName
                font.family: Theme.labelMedium.font.family
                font.pixelSize: Theme.labelMedium.font.pixelSize
                font.weight: 500
                color: Theme.textAlpha
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Row {
                width: parent.width
                spacing: 4
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "emoji_events"
                    size: 14
                    color: Theme.primaryAccent
                }
                Text {
                    objectName: "recordLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 18
                    text: root.achievement.label
                    font.pixelSize: 11
                    font.weight: 700
                    font.letterSpacing: 0.3
                    color: Theme.primaryAccent
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Text {
                objectName: "headline"
                width: parent.width
                text: root.achievement.headline
                font.family: root.achievement.isProgression ? Theme.titleMedium.font.family : Theme.titleLarge.font.family
                font.pixelSize: root.achievement.isProgression ? Theme.titleMedium.font.pixelSize : 24
                font.weight: root.achievement.isProgression ? 700 : 800
                lineHeight: root.achievement.isProgression ? 1.15 : 1.0
                maximumLineCount: root.achievement.isProgression ? 4 : 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: Theme.primaryAccent
            }
            Text {
                objectName: "subtitle"
                visible: root.achievement.subtitle !== ""
                width: parent.width
                text: root.achievement.subtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
