import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// The labelled dropdown of the kit. Entries are {label, value} maps; the caller passes the current value
// in and keeps the one the user chooses.
// The box draws all of itself, so it is the bare template, not the style's box (whose look would only be
// replaced). It makes its popup, and the list in it, only when it first opens: a form with several
// drop-downs would otherwise build every closed list up front. Nothing here may read `box.popup` before then
// (reading it makes it), and the popup holds no ids (an id inside would make it at once).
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

    // For a caller that makes the drop-down only once it is wanted: the focus, or the open list, goes on
    // to the box as if it had been there all along.
    function takeFocus() { box.forceActiveFocus() }
    function open() { box.forceActiveFocus(); box.popup.open() }

    // Drop-downs in dense rows show no label: the block is made only for one that does.
    Loader {
        active: root.showLabel
        visible: active
        sourceComponent: MyInputLabels { label: root.label }
    }

    T.ComboBox {
        id: box
        objectName: "dropdown"
        width: root.width
        implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding,
                                 implicitIndicatorHeight + topPadding + bottomPadding)
        model: root.items
        textRole: "label"
        valueRole: "value"
        currentIndex: root.items.findIndex(item => item.value === root.value)
        font: Theme.inputText.font
        leftPadding: root.horizontalPadding
        rightPadding: box.indicator.width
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
            // `down` stays true while the popup shows, without making the popup.
            focused: box.activeFocus || box.down
            fillColor: root.fillColor
        }
        delegate: MyDropdownMenuItem {
            id: entry
            required property var modelData
            label: entry.modelData.label
            current: box.currentIndex === entry.index
        }
        popup: T.Popup {
            y: 0
            width: box.width
            height: Math.min(contentItem.implicitHeight, box.Window.height - topMargin - bottomMargin)
            transformOrigin: Item.Top
            topMargin: 12
            bottomMargin: 12
            // Only the entries in the popup are style controls; the closed box needs no style settings.
            Material.theme: Theme.dark ? Material.Dark : Material.Light
            Material.accent: Theme.primaryAccent

            enter: Transition {
                NumberAnimation { property: "scale"; from: 0.9; easing.type: Easing.OutQuint; duration: 220 }
                NumberAnimation { property: "opacity"; from: 0.0; easing.type: Easing.OutCubic; duration: 150 }
            }
            // Gone the moment a choice closes it, as every popup of the kit (see KitPopup).
            exit: null

            contentItem: ListView {
                objectName: "dropdownList"
                clip: true
                implicitHeight: contentHeight
                model: box.delegateModel
                currentIndex: box.highlightedIndex
                highlightMoveDuration: 0
                T.ScrollIndicator.vertical: ScrollIndicator {}
            }
            background: Rectangle {
                color: Theme.background05
                radius: Theme.shapes.compact
                border.width: Theme.shapes.border
                border.color: Theme.foreground
            }
        }
    }
}
