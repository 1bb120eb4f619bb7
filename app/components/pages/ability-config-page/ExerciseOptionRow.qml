import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// One preset of an exercise selection: its preview, its name above its chips, on the accent background
// while it is chosen. Placeholder rows show a shimmer and take no taps. The row shows no hover or press look,
// so it takes the pointer and the keys itself rather than as a button: a list of cards holds many rows.
Item {
    id: root
    required property string name
    required property string image
    required property var chips
    required property bool selected
    required property bool placeholder
    signal clicked()

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(90, column.implicitHeight) + 2 * Theme.spacing.s
    enabled: !root.placeholder
    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()

    TapHandler { onTapped: root.clicked() }
    Rectangle {
        anchors.fill: parent
        color: root.selected ? Theme.primaryAccentLight : "transparent"
        radius: Theme.cornerRadius
    }
    RowLayout {
        id: content
        anchors.fill: parent
        spacing: Theme.spacing.m
        MyCard {
            Layout.preferredWidth: 90
            Layout.preferredHeight: 90
            Layout.leftMargin: Theme.spacing.s
            MyCachedNetworkImage { anchors.fill: parent; url: root.image }
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: Theme.spacing.xs
            Text {
                objectName: "optionName"
                Layout.fillWidth: true
                text: root.name
                font: Theme.titleMedium.font
                color: Theme.titleMedium.color
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                Repeater {
                    model: root.chips
                    delegate: MyChip {
                        required property var modelData
                        readonly property color fill: Theme[modelData.fill]
                        title: modelData.text
                        color: Qt.rgba(fill.r, fill.g, fill.b, modelData.opacity)
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "shimmer"
        anchors.fill: parent
        visible: root.placeholder
        radius: Theme.cornerRadius
        color: Theme.background10
        SequentialAnimation on opacity {
            running: root.placeholder && root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.4; to: 0.9; duration: 700 }
            NumberAnimation { from: 0.9; to: 0.4; duration: 700 }
        }
    }
}
