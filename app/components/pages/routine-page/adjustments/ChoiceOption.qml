import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// One radio choice with its title and the explanation under it; the whole row takes the tap.
ItemDelegate {
    id: root
    required property string title
    required property string subtitle
    required property bool selected

    Layout.fillWidth: true
    contentItem: RowLayout {
        spacing: Theme.spacing.s
        RadioButton {
            Layout.alignment: Qt.AlignTop
            checked: root.selected
            onClicked: root.clicked()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: Theme.titleSmall.font.pixelSize
                font.weight: Font.Medium
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Text {
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.WordWrap
            }
        }
    }
}
