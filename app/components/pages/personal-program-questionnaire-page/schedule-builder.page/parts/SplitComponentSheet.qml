import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The components of one day as a tree of checkboxes; ticks change the day at once.
Item {
    id: root
    required property ScheduleSplitBuilderState builder
    required property int position
    // The share of the height the sheet takes: it opens at 70 % and its handle drags it between 30 % and 90 %.
    property real heightShare: 0.7
    readonly property real minimumShare: 0.3
    readonly property real maximumShare: 0.9
    signal closed()

    objectName: "splitComponentSheet"
    visible: root.position >= 0
    onPositionChanged: if (root.position >= 0) root.heightShare = 0.7

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: root.closed() }
    }
    CardShape {
        id: sheet
        width: parent.width
        objectName: "sheetPanel"
        height: parent.height * root.heightShare
        anchors.bottom: parent.bottom
        color: Theme.background10
        corners: ({ topLeft: 20, topRight: 20, bottomLeft: 0, bottomRight: 0 })
        MouseArea { anchors.fill: parent }

        Item {
            id: handleArea
            objectName: "sheetHandle"
            width: parent.width
            height: 20
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 4
                radius: 2
                color: Theme.text
                opacity: 0.3
            }
            DragHandler {
                id: resize
                target: null
                xAxis.enabled: false
                property real startShare: 0
                onActiveChanged: if (active) startShare = root.heightShare
                onTranslationChanged: if (active && root.height > 0)
                    root.heightShare = Math.max(root.minimumShare, Math.min(root.maximumShare,
                                                 startShare - translation.y / root.height))
            }
        }
        Item {
            id: header
            anchors.top: handleArea.bottom
            width: parent.width
            height: title.implicitHeight + 2 * Theme.spacing.l
            Label {
                id: title
                objectName: "sheetTitle"
                x: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l - 48
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: root.position >= 0 ? root.builder.sheetTitle(root.position) : ""
                font: Theme.titleMedium.font
                color: Theme.text
            }
            ToolButton {
                objectName: "sheetDone"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing.s
                anchors.verticalCenter: parent.verticalCenter
                contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.text }
                onClicked: root.closed()
            }
        }
        Rectangle { id: divider; anchors.top: header.bottom; width: parent.width; height: 1; color: Theme.background05 }
        ListView {
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            bottomMargin: Theme.spacing.l
            // No rows while the sheet is closed: edits of the week then touch none of them.
            model: root.position >= 0 ? root.builder.sheetRows : []
            delegate: CheckDelegate {
                id: row
                required property var modelData
                required property int index
                // Bound to the week, so that a tick made anywhere shows at once.
                readonly property bool ticked: root.builder.edits >= 0 && root.position >= 0
                                               && root.builder.isTicked(root.position, row.modelData.value)
                objectName: "sheetRow_" + row.modelData.value
                width: ListView.view.width
                leftPadding: Theme.spacing.m + 16 * row.modelData.depth
                topPadding: 4
                bottomPadding: 4
                Material.accent: Theme.primaryAccent
                text: row.modelData.title
                font: row.modelData.hasChildren ? Theme.titleSmall.font : Theme.bodyMedium.font
                checkable: false
                checked: row.ticked
                rightPadding: 8
                contentItem: Label {
                    // Room for the check box at the end and, on a parent row, the expand arrow before it.
                    rightPadding: row.indicator.width + row.spacing + (row.modelData.hasChildren ? expand.width : 0)
                    text: row.text
                    font: row.font
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
                ToolButton {
                    id: expand
                    objectName: "sheetExpand_" + row.modelData.value
                    visible: row.modelData.hasChildren
                    anchors.right: parent.right
                    anchors.rightMargin: row.rightPadding + row.indicator.width + row.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: MaterialIcon {
                        name: row.modelData.expanded ? "expand_less" : "expand_more"
                        size: Theme.sizes.iconMedium
                        color: Theme.mutedText
                    }
                    onClicked: root.builder.toggleExpanded(row.modelData.value)
                }
                onClicked: row.modelData.hasChildren ? root.builder.toggleParent(root.position, row.modelData.value)
                                                     : root.builder.setLeaf(root.position, row.modelData.value, !row.ticked)
            }
        }
    }
}
