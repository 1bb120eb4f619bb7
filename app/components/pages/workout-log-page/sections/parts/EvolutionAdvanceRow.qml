import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogSections

// One exercise that advanced: its preview, the title with the step badge, the progress bar and, for a
// progression, how far the exercise is mastered.
Row {
    id: root
    required property evolutionAdvanceRowLook row

    spacing: 12

    MyCard {
        width: 70
        height: 70
        radius: 12
        MediaItem {
            width: 70
            height: 70
            url: "" + root.row.previewUrl
        }
    }
    Column {
        width: root.width - 82
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Row {
            width: parent.width
            spacing: 8
            Text {
                objectName: "advanceTitle"
                width: parent.width - badge.width - 8
                text: root.row.title
                font.pixelSize: 14
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: badge
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: 8
                color: Theme.success
                Text {
                    id: badgeText
                    objectName: "deltaBadge"
                    anchors.centerIn: parent
                    text: root.row.badge
                    font.pixelSize: Theme.bodySmall.font.pixelSize
                    font.bold: true
                    color: "white"
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 10
            radius: 12
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
            Rectangle {
                objectName: "progressBar"
                width: parent.width * root.row.progress
                height: parent.height
                radius: 12
                color: Theme.primaryAccent
            }
        }
        Text {
            objectName: "masteryLabel"
            visible: text !== ""
            width: parent.width
            text: root.row.masteryLabel
            font: Theme.bodySmall.font
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.6)
            elide: Text.ElideRight
        }
    }
}
