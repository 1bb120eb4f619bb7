import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A check box before its title in a list row. A click first updates the field's own value, then reports
// it; a subtitle or an error text, when given, shows under the title and makes the row dense.
ItemDelegate {
    id: root
    property bool value: false
    property string title
    property string subtitle
    property string errorText
    readonly property bool dense: root.subtitle.length > 0 || root.errorText.length > 0

    signal edited(bool value)

    Material.theme: Theme.dark ? Material.Dark : Material.Light

    leftPadding: Theme.spacing.m
    rightPadding: Theme.spacing.m
    topPadding: root.dense ? Theme.spacing.xs : Theme.spacing.s
    bottomPadding: root.topPadding
    background: Item {}
    onClicked: root.toggle()

    function toggle() {
        root.value = !root.value;
        root.edited(root.value);
    }

    contentItem: RowLayout {
        spacing: Theme.spacing.s
        CheckBox {
            objectName: "checkbox"
            Layout.alignment: Qt.AlignVCenter
            checked: root.value
            padding: 0
            focusPolicy: Qt.NoFocus
            // The row owns the value; the box only shows it.
            checkable: false
            Material.accent: Theme.primaryAccent
            onClicked: root.toggle()
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Text {
                objectName: "checkboxTitle"
                width: parent.width
                text: root.title
                font: Theme.inputText.font
                color: Theme.inputText.color
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "checkboxSubtitle"
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.hintText
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "checkboxError"
                visible: root.errorText.length > 0
                text: root.errorText
                font: Theme.bodySmall.font
                color: Theme.error
            }
        }
    }
}
