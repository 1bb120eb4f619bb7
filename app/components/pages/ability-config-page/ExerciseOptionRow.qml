import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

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

    implicitWidth: column.x + Math.max(optionName.implicitWidth, chipFlow.implicitWidth)
    implicitHeight: Math.max(preview.height, column.height) + 2 * Theme.spacing.s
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
    // Placed where a row layout placed them, without one (a card shows several rows): the preview 8 from the
    // left and the texts 12 after it over the rest of the width, each centred on the row's height on whole
    // pixels, the chips 4 under the name.
    ConfigCardFrame {
        id: preview
        x: Theme.spacing.s
        y: Math.round((root.height - preview.height) / 2)
        width: 90
        height: 90
        MyCachedNetworkImage { anchors.fill: parent; url: root.image }
    }
    Item {
        id: column
        x: preview.x + preview.width + Theme.spacing.m
        y: Math.round((root.height - column.height) / 2)
        width: Math.max(0, root.width - column.x)
        height: optionName.height + Theme.spacing.xs + chipFlow.height
        Text {
            id: optionName
            objectName: "optionName"
            // No width of its own before the row has one: a text wrapped into no room breaks at every word.
            width: column.width > 0 ? column.width : undefined
            text: root.name
            font: Theme.titleMedium.font
            color: Theme.titleMedium.color
            wrapMode: Text.Wrap
        }
        // The chips are drawn as the kit's chip draws a one-line title with its stock insets, without the kit
        // chip's general insets, title limit and hosted view: each card shows several rows of them.
        OptionChips {
            id: chipFlow
            y: optionName.height + Theme.spacing.xs
            width: column.width
            chips: root.chips
            theme: Theme
            font.family: Theme.bodySmall.font.family
            font.pixelSize: 12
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
