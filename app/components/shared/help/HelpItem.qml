import QtQuick
import Movara.Shared

// Any view followed by the info symbol; a click anywhere on the row opens its help text.
Item {
    id: root
    default property Item child
    property string helpTitle
    property string helpText
    property bool hideIndicator: false
    property bool disabled: false
    property var indicatorColor: undefined
    // Where the row sits when the item is given more width than its content needs.
    property int alignment: Qt.AlignLeft

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        x: root.alignment === Qt.AlignRight ? root.width - row.width
         : root.alignment === Qt.AlignHCenter ? (root.width - row.width) / 2 : 0
        Item {
            id: slot
            width: root.child ? root.child.implicitWidth : 0
            height: root.child ? root.child.implicitHeight : 0
        }
        HelpItemIndicator {
            id: indicator
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.hideIndicator
            width: visible ? implicitWidth : 0
            color: root.indicatorColor !== undefined ? root.indicatorColor : Theme.textAlpha
        }
    }

    onChildChanged: if (root.child) root.child.parent = slot

    Binding {
        target: root.child
        property: "width"
        value: slot.width
        when: root.child !== null
    }

    MouseArea {
        objectName: "helpItemArea"
        anchors.fill: parent
        enabled: !root.disabled
        cursorShape: Qt.PointingHandCursor
        onClicked: { dialog.active = true; dialog.item.dialog.open() }
    }

    // Made on the first click: a view shows many help items, a list one in every row, and few are opened.
    // A loader makes only items, so the dialog comes inside one.
    Loader {
        id: dialog
        active: false
        sourceComponent: Item {
            property alias dialog: helpDialog
            HelpItemDialog {
                id: helpDialog
                objectName: "helpItemDialog"
                helpTitle: root.helpTitle
                helpText: root.helpText
            }
        }
    }
}
