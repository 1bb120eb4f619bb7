import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One information block on a card: its title with the caller's trailing views, then its content.
Item {
    id: root
    required property infoItemView item
    default property alias trailing: trailingRow.data

    implicitHeight: card.implicitHeight + Theme.spacing.s

    MyCard {
        id: card
        objectName: "infoItemCard"
        width: root.width
        margin: Theme.spacing.xs
        implicitHeight: column.implicitHeight + 2 * card.margin

        Column {
            id: column
            width: parent.width
            RowLayout {
                x: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                height: implicitHeight + 2 * Theme.spacing.s
                Text {
                    objectName: "infoItemTitle"
                    Layout.fillWidth: true
                    text: root.item.title
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                    wrapMode: Text.Wrap
                }
                Row { id: trailingRow; spacing: Theme.spacing.xs }
            }
            InfoItemCardBody {
                width: parent.width
                item: root.item
            }
        }
    }
}
