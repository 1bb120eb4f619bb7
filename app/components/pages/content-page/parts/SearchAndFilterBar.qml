import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The row above a content list: the search card over the free width, the filter button when shown, and Add.
// It keeps no text of its own; every change of the field is handed on whole.
RowLayout {
    id: root
    property string hintText
    property bool showFilter: false
    property string text: ""

    signal searchChanged(string text)
    signal filter()
    signal add()

    spacing: Theme.spacing.s

    MyCard {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.sizes.control
        color: Theme.foreground
        radius: 12
        TextField {
            objectName: "searchField"
            anchors.fill: parent
            leftPadding: Theme.spacing.m
            placeholderText: root.hintText
            text: root.text
            background: null
            font: Theme.inputText.font
            color: Theme.text
            onTextEdited: root.searchChanged(text)
        }
    }
    RoundButton {
        objectName: "filterButton"
        visible: root.showFilter
        flat: true
        onClicked: root.filter()
        contentItem: MaterialIcon { name: "filter_list" }
    }
    ResponsiveFilledButton {
        objectName: "addButton"
        icon: "add"
        label: Texts.app.general.add
        availableWidth: root.Window.width
        onPressed: root.add()
    }
}
