import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.EquipmentSelectionPage

// The edition's full equipment picker on a page of its own: the back arrow leaves through the view model,
// which decides whether to answer, to drop or to ask first; with the confirm switch a check mark is Done.
Rectangle {
    id: root
    required property EquipmentSelectionPageViewModel model

    objectName: "equipmentSelectionPage"
    color: Theme.background00

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        ToolButton {
            id: back
            objectName: "equipmentSelectionBack"
            anchors.verticalCenter: parent.verticalCenter
            contentItem: MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.leave()
        }
        Label {
            anchors.left: back.right
            anchors.right: done.left
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.questionnaire.equipment.equipmentSelection.title
            font: Theme.titleMedium.font
            color: Theme.text
            elide: Text.ElideRight
        }
        ToolButton {
            id: done
            objectName: "equipmentSelectionDone"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.showDoneAction
            contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.done()
        }
    }
    Flickable {
        id: scroller
        objectName: "equipmentSelectionScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ResponsiveContainer {
            id: container
            width: scroller.width
            Column {
                id: categories
                spacing: Theme.spacing.l
                leftPadding: Theme.spacing.l
                rightPadding: Theme.spacing.l
                topPadding: Theme.spacing.m
                bottomPadding: 100
                readonly property real tileWidth: width - leftPadding - rightPadding
                Repeater {
                    // The tiles are made once the column has its width: made before, every name would be
                    // laid out twice, at no width and again at the page's.
                    model: categories.tileWidth > 0 ? root.model.categories : []
                    EquipmentCategorieSelection {
                        required property var modelData
                        required property int index
                        objectName: "equipmentCategorie" + index
                        width: categories.tileWidth
                        card: modelData
                        selectedNames: root.model.selectedEquipment
                        onEquipmentChanged: (name) => root.model.onEquipmentChanged(name)
                    }
                }
            }
        }
    }
    Keys.onBackPressed: root.model.leave()
}
