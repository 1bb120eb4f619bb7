import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The kinds of example content to import, all ticked at first, with its own buttons so that "Import Selected"
// can wait for a choice.
ColumnLayout {
    id: root
    required property ExampleDataSelectionViewModel model
    readonly property var texts: Texts.organization.settings

    objectName: "exampleDataSelectionDialog"
    spacing: 0

    CheckBox {
        objectName: "selectAllRow"
        Layout.fillWidth: true
        text: root.model.selectAllText
        font.bold: true
        checked: root.model.allSelected
        nextCheckState: function() { root.model.toggleAll(); return root.model.allSelected ? Qt.Checked : Qt.Unchecked }
    }
    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.inputBorder }
    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(types.implicitHeight, 360)
        contentHeight: types.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: types
            width: parent.width
            Repeater {
                model: root.model
                delegate: CheckBox {
                    required property int index
                    required property string key
                    required property string label
                    required property bool selected
                    objectName: "dataType_" + key
                    width: types.width
                    text: label
                    checked: selected
                    onToggled: root.model.setSelected(index, checked)
                }
            }
        }
    }
    Item { Layout.preferredHeight: Theme.spacing.l }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacing.s
        KitDialogButton {
            objectName: "exampleDataCancel"
            buttonStyle: DialogButtonStyle.Plain
            text: root.texts.cancel
            onClicked: root.model.cancel()
        }
        KitDialogButton {
            objectName: "exampleDataImport"
            buttonStyle: DialogButtonStyle.FilledAccent
            text: root.texts.importSelected
            enabled: root.model.canImport
            onClicked: root.model.importSelected()
        }
    }
}
