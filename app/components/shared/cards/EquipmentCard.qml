import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// One equipment product of a program: its picture, name, description and the shop link, which opens only
// web and mail addresses in the browser.
Item {
    id: root
    // {name, description, productImageUrl, productUrl, productCta}, any of them empty.
    required property var item
    property bool wrapInCard: false

    implicitWidth: 400
    implicitHeight: Math.max(picture.visible ? 98 : 0, column.implicitHeight) + (root.wrapInCard ? 16 + 8 : 0)

    MyCard {
        anchors.fill: parent
        anchors.margins: 4
        visible: root.wrapInCard
        color: Theme.foreground
    }

    Row {
        id: row
        x: root.wrapInCard ? 12 : 0
        y: root.wrapInCard ? 12 : 0
        width: root.width - 2 * x
        spacing: picture.visible ? 8 : 0
        MyCard {
            id: picture
            objectName: "equipmentPicture"
            visible: (root.item.productImageUrl ?? "").length > 0
            width: visible ? 98 : 0
            height: 98
            margin: 4
            MyCachedNetworkImage {
                width: 90
                height: 90
                url: picture.visible ? root.item.productImageUrl : ""
            }
        }
        Column {
            id: column
            width: row.width - picture.width - row.spacing
            Item { width: 1; height: 8; visible: name.visible }
            Heading2 {
                id: name
                objectName: "equipmentName"
                visible: (root.item.name ?? "").length > 0
                width: parent.width
                text: root.item.name ?? ""
                fontSize: 18
            }
            Item { width: 1; height: 4; visible: description.visible && name.visible }
            Text {
                id: description
                objectName: "equipmentDescription"
                visible: (root.item.description ?? "").length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: root.item.description ?? ""
                color: Theme.textAlpha
                font: Theme.bodyMedium.font
            }
            Item { width: 1; height: 8 }
            Button {
                objectName: "equipmentShopButton"
                visible: (root.item.productUrl ?? "").length > 0
                anchors.right: parent.right
                flat: true
                Material.foreground: Theme.primaryAccent
                // Without a label of its own the link says where it goes.
                text: (root.item.productCta ?? "").length > 0 ? root.item.productCta : Texts.app.equipmentSelection.shop
                onClicked: KitServices.openLinkOrExplain(root.item.productUrl, "Cannot open link",
                                                         "Only web and e-mail addresses can be opened.")
            }
        }
    }
}
