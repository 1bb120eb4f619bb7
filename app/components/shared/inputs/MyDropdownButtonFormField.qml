import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The labelled dropdown of the kit. Entries are {label, value} maps; the caller passes the current value
// in and keeps the one the user chooses.
Column {
    id: root
    property var value
    // [{ label: "…", value: … }, …]
    property var items: []
    property string label
    property bool showLabel: true
    property color fillColor: Theme.background10
    property real horizontalPadding: Theme.spacing.s
    property real verticalPadding: Theme.spacing.s

    signal edited(var value)

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    MyInputLabels {
        label: root.label
        showLabel: root.showLabel
    }

    ComboBox {
        id: box
        objectName: "dropdown"
        width: root.width
        model: root.items
        textRole: "label"
        valueRole: "value"
        currentIndex: root.items.findIndex(item => item.value === root.value)
        font: Theme.inputText.font
        topInset: 0
        bottomInset: 0
        leftPadding: root.horizontalPadding
        topPadding: root.verticalPadding
        bottomPadding: root.verticalPadding
        onActivated: index => root.edited(box.valueAt(index))

        contentItem: Text {
            leftPadding: Theme.spacing.xs
            text: box.displayText
            font: Theme.inputText.font
            color: Theme.inputText.color
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        indicator: MaterialIcon {
            x: box.width - width - Theme.spacing.s
            y: (box.height - height) / 2
            name: "arrow_drop_down"
            color: Theme.textAlpha
        }
        background: InputDecoration {
            implicitHeight: Theme.sizes.control
            focused: box.activeFocus || box.popup.visible
            fillColor: root.fillColor
        }
        delegate: MyDropdownMenuItem {
            id: entry
            required property var modelData
            label: entry.modelData.label
            current: box.currentIndex === entry.index
        }
        popup.background: Rectangle {
            color: Theme.background05
            radius: Theme.shapes.compact
            border.width: Theme.shapes.border
            border.color: Theme.foreground
        }
    }
}
