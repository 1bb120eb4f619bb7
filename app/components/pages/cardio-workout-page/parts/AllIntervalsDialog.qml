import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// Every interval of the session, the current one (as it was when the dialog opened) marked.
KitPageDialog {
    id: root
    property var rows: []

    function openWith(intervals) {
        root.rows = intervals
        root.open()
    }

    objectName: "allIntervalsDialog"
    width: Math.min(400, parent ? parent.width - 32 : 400)
    height: Math.min(600, implicitHeight)
    padding: 0

    header: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.s
            Item { implicitWidth: Theme.spacing.m }
            MaterialIcon { name: "list"; color: Theme.text }
            Label { Layout.fillWidth: true; text: Texts.app.cardioWorkout.allIntervals; font.bold: true; font.pixelSize: 18; color: Theme.text }
            ToolButton {
                objectName: "closeAllIntervals"
                contentItem: MaterialIcon { name: "close"; color: Theme.text }
                onClicked: root.close()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.alpha(Theme.mutedText, 0.3) }
    }

    contentItem: ListView {
        objectName: "allIntervalsList"
        implicitHeight: contentHeight + 24
        clip: true
        spacing: 8
        topMargin: 12
        bottomMargin: 12
        model: root.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property color tint: row.modelData.current ? Theme.primaryAccent : Theme.mutedText
            x: 12
            width: ListView.view.width - 24
            implicitHeight: rowBody.implicitHeight + 20
            radius: 10
            color: Qt.alpha(row.tint, row.modelData.current ? 0.12 : 0.05)
            border.width: row.modelData.current ? 2 : 1
            border.color: Qt.alpha(row.tint, row.modelData.current ? 1 : 0.2)
            RowLayout {
                id: rowBody
                x: 12
                y: 10
                width: parent.width - 24
                spacing: Theme.spacing.s
                MaterialIcon { visible: row.modelData.current; name: "play_arrow"; color: Theme.primaryAccent }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label { text: row.modelData.title; font.bold: true; color: row.modelData.current ? Theme.primaryAccent : Theme.text }
                    Label { text: row.modelData.endText; font: Theme.labelSmall.font; color: Theme.mutedText }
                }
                Rectangle {
                    implicitWidth: chip.implicitWidth + 16
                    implicitHeight: chip.implicitHeight + 8
                    radius: height / 2
                    color: Qt.alpha(row.tint, 0.12)
                    Row {
                        id: chip
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon { name: row.modelData.free ? "self_improvement" : "fitness_center"; size: 16; color: row.tint }
                        Label { text: row.modelData.targetText; color: row.tint; font: Theme.labelMedium.font }
                    }
                }
            }
        }
    }
}
