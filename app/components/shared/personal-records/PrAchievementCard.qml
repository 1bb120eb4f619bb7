import QtQuick
import Movara.Shared

// One personal record as a card: the exercise, the kind of record beside a trophy, the record's value and
// the set behind it. Tappable only when the caller sets `tappable` and takes `tapped`.
// The face draws the whole card, so it stands on a bare item rather than on the kit's card frame: strips of
// records make several at once, and the frame's fill, clip and tap layers cost more than the face itself.
Item {
    id: root
    required property prAchievementLook achievement
    property bool tappable: false

    signal tapped()

    width: 200
    implicitWidth: 200
    implicitHeight: face.height
    // A strip's row may be lower than the face: the card cuts it there, as the card frame did.
    clip: true

    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }

    Rectangle {
        id: face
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
