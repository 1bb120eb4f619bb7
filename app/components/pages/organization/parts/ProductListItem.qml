import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// One product of the list: its name (and "Inactive" while not offered), its description, its price and the
// number of its features; a tap opens it.
Item {
    id: root
    required property int index
    required property string productId
    required property string name
    required property string description
    required property bool inactive
    required property string priceText
    required property string featuresText

    signal tapped(string productId)

    objectName: "productItem" + root.index
    implicitHeight: card.implicitHeight + Theme.spacing.s

    MyCard {
        id: card
        width: root.width
        implicitHeight: row.implicitHeight + 2 * Theme.spacing.l
        tappable: true
        onTapped: root.tapped(root.productId)

        RowLayout {
            id: row
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: card.width - 2 * Theme.spacing.l
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                Row {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.s
                    Text {
                        objectName: "productName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.name
                        font: Theme.titleMedium.font
                        color: Theme.text
                    }
                    Rectangle {
                        objectName: "inactiveChip"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.inactive
                        implicitWidth: inactiveText.implicitWidth + 16
                        implicitHeight: inactiveText.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(1, 0.6, 0, 0.16)
                        border.width: 1
                        border.color: "#FF9800"
                        Text {
                            id: inactiveText
                            anchors.centerIn: parent
                            text: Texts.organization.products.inactive
                            font: Theme.labelSmall.font
                            color: "#FF9800"
                        }
                    }
                }
                Text {
                    visible: root.description.length > 0
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: root.description
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Row {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing.s
                    spacing: 12
                    Text {
                        objectName: "productPrice"
                        visible: root.priceText.length > 0
                        text: root.priceText
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: Theme.bodyMedium.font.pixelSize
                        font.bold: true
                        color: Theme.text
                    }
                    Row {
                        visible: root.featuresText.length > 0
                        spacing: 4
                        MaterialIcon { name: "list"; size: 16; color: Theme.mutedText }
                        Text {
                            objectName: "productFeatures"
                            text: root.featuresText
                            font: Theme.bodySmall.font
                            color: Theme.mutedText
                        }
                    }
                }
            }
            MaterialIcon {
                name: "chevron_right"
                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
            }
        }
    }
}
