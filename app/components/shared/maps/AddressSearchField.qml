import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The address search field with its hits: each change of the text goes to the search; a tapped hit is
// handed to the page, which takes it.
ColumnLayout {
    id: root
    required property AddressSearch search
    property string label
    property string hintText
    property string searchingText

    signal hitChosen(int row)

    spacing: Theme.spacing.s

    MyInputLabels {
        label: root.label
        visible: root.label.length > 0
    }
    TextField {
        id: field
        objectName: "addressSearchField"
        Layout.fillWidth: true
        text: root.search.text
        placeholderText: root.hintText
        placeholderTextColor: Theme.hintText
        font: Theme.inputText.font
        color: Theme.inputText.color
        leftPadding: 12
        rightPadding: 40
        background: Rectangle {
            radius: 12
            color: "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.primaryAccent : Theme.inputBorder
        }
        onTextEdited: root.search.setText(field.text)

        Item {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 20
            height: 20
            BusyIndicator {
                objectName: "addressSearchSpinner"
                anchors.fill: parent
                padding: 0
                running: root.search.searching
                visible: root.search.searching
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: !root.search.searching
                name: "search"
                size: 20
                color: Theme.textAlpha
            }
        }
    }
    RowLayout {
        objectName: "addressSearching"
        visible: root.search.searching && root.search.hitCount === 0
        spacing: Theme.spacing.s
        BusyIndicator {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            padding: 0
            running: parent.visible
        }
        Text {
            text: root.searchingText
            font: Theme.bodySmall.font
            color: Theme.text
        }
    }
    Rectangle {
        objectName: "addressHits"
        Layout.fillWidth: true
        visible: root.search.hitCount > 0
        implicitHeight: hitColumn.implicitHeight
        radius: Theme.cornerRadius
        color: Theme.background00
        border.color: Theme.background10
        Column {
            id: hitColumn
            width: parent.width
            Repeater {
                model: root.search.hits
                delegate: ItemDelegate {
                    required property int index
                    required property string displayName
                    required property string iconName
                    objectName: "addressHit" + index
                    width: hitColumn.width
                    padding: Theme.spacing.s
                    contentItem: RowLayout {
                        spacing: Theme.spacing.s
                        MaterialIcon { name: iconName; size: 20; color: Theme.primaryAccent }
                        Text {
                            Layout.fillWidth: true
                            text: displayName
                            font: Theme.bodySmall.font
                            color: Theme.text
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: root.hitChosen(index)
                }
            }
        }
    }
}
