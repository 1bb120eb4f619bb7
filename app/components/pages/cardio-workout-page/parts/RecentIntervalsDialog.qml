import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The athlete's recent interval programs; a tap closes the dialog first and then hands the program on.
KitPageDialog {
    id: root
    // Maps with "machine", "age" and "summary".
    required property var entries
    signal chosen(int index)

    objectName: "recentIntervalsDialog"
    width: Math.min(400, parent ? parent.width - 32 : 400)
    height: Math.min(520, implicitHeight)
    padding: 0

    header: RowLayout {
        spacing: Theme.spacing.s
        Item { implicitWidth: 20 }
        MaterialIcon { name: "history"; color: Theme.primaryAccent }
        Label { Layout.fillWidth: true; topPadding: 20; bottomPadding: 20; text: Texts.app.cardioWorkout.recentIntervals; font: Theme.titleLarge.font; color: Theme.text }
        ToolButton {
            contentItem: MaterialIcon { name: "close"; color: Theme.text }
            onClicked: root.close()
        }
    }

    contentItem: ListView {
        implicitHeight: contentHeight + 32
        clip: true
        spacing: 10
        topMargin: 16
        bottomMargin: 16
        leftMargin: 16
        rightMargin: 16
        model: root.entries
        delegate: Rectangle {
            id: entry
            required property var modelData
            required property int index
            objectName: "recentEntry" + entry.index
            width: ListView.view.width - 32
            implicitHeight: entryBody.implicitHeight + 28
            radius: 10
            color: Qt.alpha(Theme.primaryAccent, 0.04)
            border.color: Qt.alpha(Theme.mutedText, 0.2)
            RowLayout {
                id: entryBody
                x: 14
                y: 14
                width: parent.width - 28
                ColumnLayout {
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: Theme.spacing.xs
                        MaterialIcon { name: "fitness_center"; size: 18; color: Theme.primaryAccent }
                        Label { text: entry.modelData.machine; font.weight: Font.DemiBold; color: Theme.text }
                        Label { text: entry.modelData.age; font: Theme.labelSmall.font; color: Theme.mutedText }
                    }
                    Label { text: entry.modelData.summary; color: Theme.mutedText }
                }
                MaterialIcon { name: "chevron_right"; color: Theme.mutedText }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.close()
                    root.chosen(entry.index)
                }
            }
        }
    }
}
