import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.ContentCards
import Movara.ContentPage
import Movara.Organization

// One product of the partner's catalogue: the collapsing gallery header with the brand chip, the web-shop
// button, its key features, the other products and the exercises it serves.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property ProductDetailPageViewModel model

    objectName: "productDetailPage"
    color: Theme.background00

    BusyIndicator {
        objectName: "productLoading"
        anchors.centerIn: parent
        running: root.model.loading
        visible: running
    }

    Item {
        objectName: "productUnavailable"
        visible: root.model.unavailable
        anchors.fill: parent
        ToolBar {
            id: emptyBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            Material.background: Theme.appBarBackground
            ToolButton {
                objectName: "productBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.goBack()
            }
        }
        Text {
            anchors.centerIn: parent
            text: root.model.texts.unavailable
            color: Theme.text
            font: Theme.bodyMedium.font
        }
    }

    ResponsiveContainer {
        anchors.fill: parent
        visible: !root.model.loading && !root.model.unavailable
        Flickable {
            id: flick
            objectName: "productScroll"
            height: parent ? parent.height : 0
            readonly property real headerHeight: Math.min(root.width, 560)
            contentHeight: flick.headerHeight + content.implicitHeight + 32
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Item {
                id: gallery
                objectName: "productGallery"
                width: flick.width
                // Pulled down beyond its top, the header stretches to fill the gap instead of leaving it empty;
                // its bottom, and the content below, stay where they were.
                readonly property real overscroll: Math.max(0, -flick.contentY)
                y: -overscroll
                height: flick.headerHeight + overscroll
                clip: true
                Rectangle {
                    objectName: "productPlaceholder"
                    anchors.fill: parent
                    visible: root.model.imageUrls.length === 0
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.primaryAccentLight }
                        GradientStop { position: 1; color: Theme.primaryAccentDark }
                    }
                    MaterialIcon { anchors.centerIn: parent; name: "fitness_center"; size: 64; color: Theme.background00 }
                }
                ListView {
                    id: pages
                    objectName: "productImages"
                    anchors.fill: parent
                    visible: root.model.imageUrls.length > 0
                    orientation: ListView.Horizontal
                    snapMode: ListView.SnapOneItem
                    highlightRangeMode: ListView.StrictlyEnforceRange
                    interactive: root.model.imageUrls.length > 1
                    model: root.model.imageUrls
                    onCurrentIndexChanged: root.model.currentImage = currentIndex
                    delegate: ProductPreviewImage {
                        required property string modelData
                        width: pages.width
                        height: pages.height
                        imageUrl: modelData
                        radius: 0
                    }
                }
                Row {
                    objectName: "productDots"
                    anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
                    spacing: 6
                    Repeater {
                        model: root.model.dotCount
                        delegate: Rectangle {
                            required property int index
                            objectName: "productDot" + index
                            readonly property bool current: index === root.model.currentImage
                            width: current ? 24 : 8
                            height: 8
                            radius: 4
                            color: Theme.text
                            opacity: current ? 1 : 0.5
                            Behavior on width { NumberAnimation { duration: 200 } }
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                        }
                    }
                }
                Rectangle {
                    objectName: "productBrandChip"
                    x: 16
                    y: 64
                    height: 28
                    width: brandRow.implicitWidth + 20
                    radius: height / 2
                    color: Theme.primaryAccent
                    Row {
                        id: brandRow
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon { name: "verified"; size: 16; color: Theme.background00 }
                        Text { text: root.model.texts.brand; color: Theme.background00; font: Theme.labelMedium.font }
                    }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: parent.height * 0.3
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Theme.background00 }
                    }
                    MouseArea { anchors.fill: parent }
                }
                Text {
                    objectName: "productName"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                    text: root.model.name
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }

            ColumnLayout {
                id: content
                anchors.top: gallery.bottom
                anchors.topMargin: 16
                x: 16
                width: flick.width - 32
                spacing: 24

                AbstractButton {
                    id: webshop
                    objectName: "productWebshop"
                    Layout.fillWidth: true
                    implicitHeight: 52
                    background: Rectangle {
                        radius: 12
                        color: Theme.primaryAccent
                        opacity: webshop.pressed ? 0.8 : 1
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            MaterialIcon { name: "shopping_bag"; size: 20; color: Theme.background00 }
                            Text {
                                text: root.model.texts.viewInWebshop
                                color: Theme.background00
                                font.bold: true
                                font.pixelSize: Theme.titleSmall.font.pixelSize
                            }
                        }
                    }
                    onClicked: root.model.openWebshop()
                }

                MyCard {
                    objectName: "productFeatures"
                    visible: root.model.features.length > 0
                    Layout.fillWidth: true
                    implicitHeight: features.implicitHeight + 2 * Theme.spacing.m
                    ColumnLayout {
                        id: features
                        x: Theme.spacing.m
                        y: Theme.spacing.m
                        width: parent.width - 2 * Theme.spacing.m
                        spacing: Theme.spacing.s
                        ProductSectionHeader { icon: "info"; title: root.model.texts.features }
                        Repeater {
                            model: root.model.features
                            delegate: RowLayout {
                                required property string modelData
                                Layout.fillWidth: true
                                Rectangle { width: 6; height: 6; radius: 3; color: Theme.primaryAccent }
                                Text { Layout.fillWidth: true; text: modelData; color: Theme.text; wrapMode: Text.Wrap; font: Theme.bodyMedium.font }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "productComplementary"
                    visible: root.model.complementary.length > 0
                    Layout.fillWidth: true
                    ProductSectionHeader { icon: "inventory_2"; title: root.model.texts.complementaryEquipment }
                    ListView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 220
                        orientation: ListView.Horizontal
                        spacing: 12
                        clip: true
                        model: root.model.complementary
                        delegate: ProductCard {
                            required property var modelData
                            objectName: "complementary_" + modelData.productId
                            width: 180
                            height: 212
                            name: modelData.name
                            imageUrl: modelData.imageUrl
                            onTapped: root.model.openProduct(modelData.productId)
                        }
                    }
                }

                ColumnLayout {
                    objectName: "productExercises"
                    visible: root.model.exercisesState !== "none"
                    Layout.fillWidth: true
                    spacing: Theme.spacing.s
                    ProductSectionHeader {
                        icon: "fitness_center"
                        title: root.model.texts.suitableExercises
                        badge: root.model.exercisesBadge
                    }
                    MyCard {
                        objectName: "productExercisesError"
                        visible: root.model.exercisesState === "failed"
                        Layout.fillWidth: true
                        implicitHeight: 120
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "search_off"; size: 32; color: Theme.mutedText }
                            Text { text: root.model.texts.errorLoadingExercises; color: Theme.text; font: Theme.bodyMedium.font }
                        }
                    }
                    Repeater {
                        model: root.model.exercises
                        delegate: PresetListItem {
                            required property var modelData
                            Layout.fillWidth: true
                            preset: modelData
                        }
                    }
                }
            }
        }
    }

    // The header collapses into this bar, which stays pinned at the top: its back button always, and the
    // product's name once the gallery has scrolled away.
    ToolBar {
        objectName: "productPinnedBar"
        visible: !root.model.loading && !root.model.unavailable
        readonly property real collapsed: Math.max(0, Math.min(1, flick.contentY / Math.max(1, flick.headerHeight - height)))
        anchors { left: parent.left; right: parent.right; top: parent.top }
        background: Rectangle { color: Theme.appBarBackground; opacity: parent.collapsed }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "productHeaderBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.goBack()
            }
            Text {
                Layout.fillWidth: true
                opacity: parent.parent.collapsed >= 1 ? 1 : 0
                text: root.model.name
                font.bold: true
                font.pixelSize: Theme.appBarTitle.font.pixelSize
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
        }
    }
}
