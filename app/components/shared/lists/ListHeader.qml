import QtQuick
import QtQuick.Controls
import Movara.Shared

// The column titles (sortable ones with their direction arrow) and the selection control.
// Placed as a row layout would place them (the titles from a small indent up to the controls at the end, each
// part centred on the tallest, whole pixels), but by bindings and a row: every table opens with its header,
// and a layout cost more to make and place than the titles themselves.
Item {
    id: root
    /// A list view model: its columns, sort, and selection state.
    required property QtObject model
    property bool showSelectAll: root.model.showSelectAll
    /// The narrow layout's "Select" / "Done" button, which only the paged list has.
    property bool showSelectionModeButton: root.model.showSelectButton || root.model.showDoneButton
    // A row layout's own spacing, kept between the parts.
    readonly property real partSpacing: 5
    readonly property bool paintsTitles: root.GraphicsInfo.api === GraphicsInfo.Software
    readonly property bool drawsTitleItems: root.GraphicsInfo.api !== GraphicsInfo.Software
                                            && root.GraphicsInfo.api !== GraphicsInfo.Unknown

    objectName: "listHeader"
    implicitHeight: Math.max(titlesArea.implicitHeight, controls.height)

    Item {
        id: titlesArea
        x: Theme.spacing.s + root.partSpacing
        y: Math.round((root.height - titlesArea.height) / 2)
        width: Math.max(0, (controls.width > 0 ? controls.x - root.partSpacing : root.width) - titlesArea.x)
        implicitHeight: root.paintsTitles ? paintedTitles.implicitHeight : titles.implicitHeight
        height: titlesArea.implicitHeight
        // Where the renderer paints with a QPainter, one item places and draws every title; elsewhere a text
        // item and a symbol per column draw them. Until the header is in a window neither is made.
        ListColumnTitles {
            id: paintedTitles
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: root.paintsTitles
            // The list hands out new states when its width arrives or its sort changes: the titles take
            // them and stay the items they were while the number of columns is the same.
            columns: root.paintsTitles ? root.model.columns : []
            font: Qt.font({ pixelSize: Theme.titleSmall.font.pixelSize })
            textColor: Theme.text
            activeColor: Theme.primaryAccent
            arrowColor: Theme.faintText
            arrowFont: Qt.font({ family: "Material Icons", pixelSize: Theme.sizes.iconSmall })
            spacing: Theme.spacing.xs
            padding: Theme.spacing.s
            onSortRequested: (sortKey) => root.model.sortBy(sortKey)
        }
        Row {
            id: titles
            // Centred on the area rather than put at its top: the layout may place the area before the
            // titles are made (its height still 0), and the titles then stand centred on the row all the same.
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            // Over the number of columns, not their states: the list hands out new states when its width
            // arrives or its sort changes, and titles over the states themselves would all be made again;
            // over the count they only take the new state.
            Repeater {
                model: root.drawsTitleItems ? root.model.columns.length : 0
                delegate: Item {
                    id: header
                    required property int index
                    readonly property var modelData: root.model.columns[header.index]
                    visible: header.modelData.visible
                    width: titlesArea.width * header.modelData.share
                    implicitHeight: title.implicitHeight + Theme.spacing.s
                    height: implicitHeight
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: Theme.spacing.xs
                        Text {
                            id: title
                            objectName: "listColumnTitle"
                            width: Math.min(implicitWidth, header.width - arrow.width - Theme.spacing.xs)
                            text: header.modelData.title
                            font.pixelSize: Theme.titleSmall.font.pixelSize
                            font.bold: header.modelData.active
                            color: header.modelData.active ? Theme.primaryAccent : Theme.text
                            elide: Text.ElideRight
                        }
                        MaterialIcon {
                            id: arrow
                            objectName: "listColumnArrow"
                            visible: header.modelData.sortable
                            name: header.modelData.ascending ? "arrow_upward" : "arrow_downward"
                            size: Theme.sizes.iconSmall
                            color: header.modelData.active ? Theme.primaryAccent : Theme.faintText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: header.modelData.sortable
                        onClicked: root.model.sortBy(header.modelData.sortKey)
                    }
                }
            }
        }
    }
    Row {
        id: controls
        // On a whole pixel, as a layout places its parts: a button's label drawn between pixels blurs.
        x: Math.round(root.width - controls.width)
        y: Math.round((root.height - controls.height) / 2)
        spacing: root.partSpacing
        ListCheckBox {
            objectName: "listSelectAll"
            y: Math.round((controls.height - height) / 2)
            visible: root.showSelectAll
            checked: root.model.allSelected
            onClicked: root.model.toggleSelectAll()
        }
        // Only very small screens show it.
        Loader {
            // Whole pixels wide, as a layout makes its parts, so that the button's label stands where it did.
            width: Math.round(implicitWidth)
            y: Math.round((controls.height - height) / 2)
            active: root.showSelectionModeButton
            visible: active
            sourceComponent: Button {
                objectName: "listSelect"
                flat: true
                text: root.model.showSelectButton ? root.model.texts.select : root.model.texts.done
                onClicked: root.model.toggleSelectionMode()
            }
        }
        Item { width: Theme.spacing.xxl; height: 1; visible: root.model.actionLabels.length > 0 }
    }
}
