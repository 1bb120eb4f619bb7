import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// The exercises of a warm-up block as one rounded block of rows: the number badge (tap to skip there),
// the name with its info, a play button, and the rest after it. The row of the member in play is brought
// into view once each time another member comes into play.
Column {
    id: root
    required property WarmupExercisePlayerViewModel model

    Component.onCompleted: root.model.keepRowVisible(rows.itemAt(root.model.pendingScrollRow), root.model.pendingScrollRow)
    Connections {
        target: root.model
        function onScrollToRow(row) { root.model.keepRowVisible(rows.itemAt(row), row) }
    }

    Repeater {
        id: rows
        model: root.model.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool isFirst: row.index === 0
            readonly property bool isLast: row.index === rows.count - 1

            objectName: "warmupRow_" + row.index
            width: root.width
            implicitHeight: content.implicitHeight + 16 + (row.isLast ? 8 : 0)
            radius: row.isFirst || row.isLast ? 16 : 0
            color: row.modelData.isCompleted ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.3)
                 : row.modelData.isCurrent ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.3)
                 : Theme.background10
            // Only the outer corners are round: the squares cover the inner ones.
            Rectangle { visible: row.isFirst && !row.isLast; anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
            Rectangle { visible: row.isLast && !row.isFirst; anchors.top: parent.top; width: parent.width; height: 16; color: parent.color }

            ColumnLayout {
                id: content
                x: 12
                y: 8
                width: row.width - 24
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Rectangle {
                        objectName: "warmupBadge"
                        width: 30; height: 30; radius: 6
                        color: row.modelData.isCurrent ? Theme.primaryAccent : Theme.foreground
                        Text {
                            anchors.centerIn: parent
                            text: row.modelData.number
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            color: Theme.colorForBackground(parent.color)
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: !row.modelData.isCurrent
                            onClicked: root.model.tapBadge(row.index)
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        font: Theme.titleMedium.font
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    ExerciseInfoWrap {
                        exercise: row.modelData.exercise
                        showSetCount: false
                        showRest: false
                    }
                    RoundButton {
                        objectName: "warmupPlay"
                        flat: true
                        implicitWidth: 36
                        implicitHeight: 36
                        contentItem: MaterialIcon { name: "play_circle"; size: 20; color: Theme.text }
                        onClicked: root.model.play(row.index)
                    }
                }
                Rectangle {
                    objectName: "warmupRest"
                    implicitWidth: restRow.implicitWidth + 16
                    implicitHeight: restRow.implicitHeight + 6
                    radius: height / 2
                    border.width: 1
                    border.color: Theme.foreground
                    color: row.modelData.restHighlighted ? Theme.primaryAccent : Theme.background05
                    Row {
                        id: restRow
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon { name: "pause"; size: 14; color: Theme.text }
                        Text { text: row.modelData.restText; font: Theme.labelSmall.font; color: Theme.text }
                    }
                }
            }
        }
    }
}
