import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.Organization

// The organisation's products: a card each, an empty-state card, or the spinner while they load; pulling
// the list down loads it again.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property OrganizationProductsManagementPageViewModel model
    readonly property var texts: Texts.organization.products

    objectName: "organizationProductsPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.texts.title
        routedPage: root.routedPage
        actions: root.model.hasOrganization ? addAction : null
    }
    Component {
        id: addAction
        KitFilledButton {
            objectName: "addProductButton"
            tonal: true
            iconName: "add"
            text: root.texts.addProduct
            onClicked: root.model.addProduct()
        }
    }

    Text {
        objectName: "noOrganization"
        visible: !root.model.hasOrganization
        anchors.centerIn: parent
        text: root.texts.noOrganization
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Flickable {
        id: body
        visible: root.model.hasOrganization
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: Math.max(container.implicitHeight + 2 * Theme.spacing.l, height + 1)
        clip: true
        onDragEnded: if (body.contentY < -64) root.model.loadProducts()

        ResponsiveContainer {
            id: container
            x: Theme.spacing.l
            y: Theme.spacing.l
            // The container sets its content's width; the margins stay outside it.
            width: body.width - 2 * Theme.spacing.l

            Column {
                spacing: 0
                Text {
                    width: parent.width
                    text: root.texts.explanation
                    font: Theme.bodySmall.font
                    color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: Theme.spacing.s }
                BusyIndicator {
                    objectName: "productsLoading"
                    visible: root.model.loading
                    running: visible
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                MyCard {
                    objectName: "noProductsCard"
                    visible: !root.model.loading && root.model.isEmpty
                    width: parent.width
                    implicitHeight: empty.implicitHeight + 2 * Theme.spacing.xl
                    Column {
                        id: empty
                        anchors.centerIn: parent
                        spacing: Theme.spacing.s
                        MaterialIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "shopping_bag"
                            size: 48
                            color: Theme.hintText
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.texts.noProducts
                            font: Theme.titleMedium.font
                            color: Theme.text
                        }
                        Button {
                            objectName: "createFirstProduct"
                            anchors.horizontalCenter: parent.horizontalCenter
                            flat: true
                            icon.source: ""
                            text: "+  " + root.texts.createFirst
                            Material.foreground: Theme.primaryAccent
                            onClicked: root.model.addProduct()
                        }
                    }
                }
                Repeater {
                    model: root.model.loading ? null : root.model
                    delegate: ProductListItem {
                        width: parent ? parent.width : 0
                        onTapped: (productId) => root.model.openProduct(productId)
                    }
                }
            }
        }
    }
}
