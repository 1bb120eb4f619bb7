import QtQuick
import QtQuick.Controls
import Movara.Shared

// The search field of a list with the list's buttons beside it. Every change of the field (its text, the
// caret or the selection) reports the text in lower case; the lists treat the same text again as no change.
Item {
    id: root
    property string hintText: ""
    /// Shown after the field when no actionsBuilder is given.
    property Component action: null
    /// Shown after the field, in place of action; its item reads the width offered to the whole bar from
    /// the bar's `availableWidth`.
    property Component actionsBuilder: null
    readonly property real availableWidth: root.width
    property alias field: field

    signal searchChanged(string text)

    implicitHeight: row.implicitHeight + Theme.spacing.s

    function report() { root.searchChanged(KitRules.searchText(field.text)) }

    Row {
        id: row
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.leftMargin: Theme.spacing.s
        anchors.rightMargin: Theme.spacing.s
        anchors.topMargin: Theme.spacing.s
        spacing: Theme.spacing.s

        TextField {
            id: field
            objectName: "listSearch"
            width: Math.min(500, Math.max(0, row.width - (actions.visible ? actions.width + row.spacing : 0)))
            height: 42
            leftPadding: Theme.spacing.l
            rightPadding: Theme.spacing.l
            verticalAlignment: TextInput.AlignVCenter
            placeholderText: root.hintText
            placeholderTextColor: Theme.hintText
            font: Theme.inputText.font
            color: Theme.inputText.color
            background: Rectangle {
                radius: height / 2
                color: Theme.background10
                border.width: 1
                border.color: field.activeFocus ? Theme.primaryAccent : Theme.foreground
            }
            onTextChanged: root.report()
            onCursorPositionChanged: root.report()
            onSelectedTextChanged: root.report()
        }
        Loader {
            id: actions
            objectName: "listHeaderActions"
            anchors.verticalCenter: field.verticalCenter
            sourceComponent: root.actionsBuilder !== null ? root.actionsBuilder : root.action
            visible: item !== null
        }
    }
}
