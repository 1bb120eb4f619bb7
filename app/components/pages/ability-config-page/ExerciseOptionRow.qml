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
        ConfigCardFrame {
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
                // The chips are drawn as the kit's chip draws a one-line title with its stock insets (8 beside
                // and 4 above and below the title, 8 after and below the pill), without the kit chip's
                // general insets, title limit and hosted view: each card shows several rows of them.
                // Counted rather than listed: new chips of as many show in the chips already made. A chip that
                // goes may read the shorter list before the count drops, and shows nothing until then.
                Repeater {
                    model: root.chips.length
                    delegate: Item {
                        id: chip
                        required property int index
                        readonly property var modelData: root.chips[chip.index] ?? ({ text: "", fill: "text", opacity: 0 })
                        readonly property color fill: Theme[modelData.fill]
                        readonly property color tint: Qt.rgba(fill.r, fill.g, fill.b, modelData.opacity)
                        implicitWidth: pill.width + 8
                        implicitHeight: pill.height + 8
                        Rectangle {
                            id: pill
                            objectName: "chipFill"
                            width: chipTitle.implicitWidth + 16
                            height: chipTitle.implicitHeight + 8
                            radius: 20
                            color: chip.tint
                            Text {
                                id: chipTitle
                                objectName: "chipTitle"
                                x: 8
                                y: 4
                                text: chip.modelData.text
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: Theme.bodySmall.font.family
                                font.pixelSize: 12
                                color: Theme.colorForBackground(chip.tint)
                            }
                        }
                    }
                }
            }
        }
    }
    // Made only for a placeholder row: most rows are real ones.
    Loader {
        anchors.fill: parent
        active: root.placeholder
        sourceComponent: Rectangle {
            id: shimmer
            objectName: "shimmer"
            radius: Theme.cornerRadius
            color: Theme.background10
            SequentialAnimation on opacity {
                running: shimmer.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.4; to: 0.9; duration: 700 }
                NumberAnimation { from: 0.9; to: 0.4; duration: 700 }
            }
        }
    }
}
