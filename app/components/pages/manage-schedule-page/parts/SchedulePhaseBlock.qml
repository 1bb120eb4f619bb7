import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// One phase of the schedule view: its header (in edit mode its fields, delete button and reorder handle),
// its day grid, its legend and, in edit mode, the week controls and the schedule builder entry. A lone
// phase stands without header and card.
Item {
    id: root
    required property ScheduleViewViewModel view
    required property int index
    required property string title
    required property string name
    required property string subtitle
    required property bool hasSubtitle
    required property string dateRange
    required property SchedulePhaseGridViewModel grid
    required property var legend
    required property bool showRemoveWeek
    required property bool showCopyWeek
    property real windowWidth: width

    readonly property bool standalone: root.view.standalone
    readonly property bool editing: root.view.editMode

    objectName: "phaseBlock_" + index
    implicitHeight: card.height + (root.standalone ? 0 : 8)

    Rectangle {
        id: card
        width: root.width
        height: body.implicitHeight + (root.standalone ? 0 : 16)
        radius: 12
        color: root.standalone ? "transparent" : Theme.background10
        opacity: root.view.isSkeleton ? 0.4 : 1

        ColumnLayout {
            id: body
            x: root.standalone ? 0 : 8
            y: root.standalone ? 0 : 8
            width: card.width - 2 * x
            spacing: 4

            RowLayout {
                visible: !root.standalone
                Layout.fillWidth: true
                // The fields and buttons of edit mode are made only while editing: a schedule shown to read
                // has many phases, and they would be most of what each block makes.
                Loader {
                    visible: root.editing
                    active: root.editing
                    Layout.fillWidth: true
                    sourceComponent: TextField {
                        objectName: "phaseTitleField"
                        placeholderText: Texts.program.phaseName
                        text: root.title
                        font: Theme.titleLarge.font
                        onTextEdited: root.view.setPhaseTitle(root.index, text)
                    }
                }
                Text {
                    objectName: "phaseTitle"
                    visible: !root.editing && root.title.length > 0
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.titleLarge.font
                    color: Theme.text
                    elide: Text.ElideRight
                }
                Item { visible: !root.editing && root.title.length === 0; Layout.fillWidth: true }
                Loader {
                    visible: root.editing
                    active: root.editing
                    sourceComponent: ToolButton {
                        objectName: "deletePhase"
                        contentItem: MaterialIcon { name: "delete"; size: 22; color: Theme.text }
                        onClicked: root.view.deletePhase(root.index)
                    }
                }
                MaterialIcon {
                    id: handle
                    objectName: "reorderPhase"
                    visible: root.view.phaseCount > 1
                    name: "reorder"
                    size: 24
                    color: Theme.textAlpha
                    Item {
                        id: phaseDragImage
                        readonly property int row: root.index
                        width: 240
                        height: 48
                        visible: phaseDrag.active
                        Drag.active: phaseDrag.active
                        Drag.keys: ["schedulePhase"]
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: Theme.background10
                            border.color: Theme.textAlpha
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 8
                                spacing: 8
                                MaterialIcon { name: "reorder"; size: 20; color: Theme.textAlpha }
                                Text { text: root.name; font.weight: Font.DemiBold; color: Theme.text }
                            }
                        }
                        states: State {
                            when: phaseDrag.active
                            ParentChange { target: phaseDragImage; parent: root.Window.contentItem }
                        }
                    }
                    DragHandler {
                        id: phaseDrag
                        target: phaseDragImage
                        onActiveChanged: if (!active) { phaseDragImage.Drag.drop(); phaseDragImage.x = 0; phaseDragImage.y = 0 }
                    }
                }
            }
            Text {
                objectName: "phaseDates"
                visible: !root.standalone && root.dateRange.length > 0
                text: root.dateRange
                font: Theme.labelSmall.font
                color: Theme.text
            }
            Item {
                visible: !root.standalone && root.editing && !root.hasSubtitle && !descriptionField.typing
                implicitWidth: addDescription.implicitWidth
                implicitHeight: addDescription.implicitHeight
                Row {
                    id: addDescription
                    objectName: "addDescription"
                    spacing: 4
                    MaterialIcon { name: "add"; size: 16; color: Theme.textAlpha }
                    Text { text: Texts.program.addDescription; font: Theme.bodySmall.font; color: Theme.textAlpha }
                }
                TapHandler { onTapped: root.view.addDescription(root.index) }
            }
            Loader {
                id: descriptionField
                readonly property bool typing: descriptionField.item !== null && descriptionField.item.activeFocus
                // An emptied description is none, but the field stays while the user types in it.
                visible: !root.standalone && root.editing && (root.hasSubtitle || descriptionField.typing)
                active: !root.standalone && root.editing
                Layout.fillWidth: true
                sourceComponent: TextArea {
                    objectName: "phaseDescriptionField"
                    placeholderText: Texts.program.phaseDescription
                    text: root.subtitle
                    wrapMode: TextEdit.Wrap
                    font: Theme.bodyMedium.font
                    onTextChanged: if (activeFocus) root.view.setPhaseSubtitle(root.index, text)
                }
            }
            Text {
                id: description
                objectName: "phaseDescription"
                property bool expanded: false
                visible: !root.standalone && !root.editing && root.subtitle.length > 0
                Layout.fillWidth: true
                text: root.subtitle
                wrapMode: Text.Wrap
                maximumLineCount: expanded ? 1000 : 2
                elide: Text.ElideRight
                font: Theme.bodyMedium.font
                color: Theme.text
            }
            Text {
                visible: description.visible && (description.truncated || description.expanded)
                text: description.expanded ? Texts.program.showLess : Texts.program.showMore
                font: Theme.bodySmall.font
                color: Theme.text
                TapHandler { onTapped: description.expanded = !description.expanded }
            }

            SchedulePhaseGridView {
                objectName: "phaseGrid"
                Layout.fillWidth: true
                model: root.grid
            }

            Flow {
                objectName: "phaseLegend"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                spacing: 8
                Repeater {
                    model: root.legend
                    delegate: Row {
                        id: legendEntry
                        required property var modelData
                        spacing: 4
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 5
                            color: Theme[legendEntry.modelData.color]
                            border.width: legendEntry.modelData.current ? 3 : 1
                            border.color: legendEntry.modelData.current ? Theme.text : "white"
                        }
                        Text {
                            text: legendEntry.modelData.text
                            font.pixelSize: Theme.bodySmall.font.pixelSize
                            font.italic: legendEntry.modelData.current
                            color: Theme.text
                        }
                    }
                }
            }

            Loader {
                visible: root.editing
                active: root.editing
                Layout.alignment: Qt.AlignRight
                sourceComponent: WeekControls {
                    objectName: "weekControls"
                    showRemove: root.showRemoveWeek
                    showCopy: root.showCopyWeek
                    onAddWeek: root.view.addWeek(root.index)
                    onRemoveWeek: root.view.removeWeek(root.index)
                    onCopyLastWeek: root.view.copyLastWeek(root.index)
                }
            }

            Loader {
                visible: active
                active: root.editing && root.view.showsScheduleBuilder(root.windowWidth)
                Layout.fillWidth: true
                sourceComponent: builderEntry
            }
            Item { implicitHeight: 8; Layout.fillWidth: true }
        }
    }

    Component {
        id: builderEntry
        Rectangle {
            objectName: "scheduleBuilderEntry"
            implicitHeight: 64
            radius: 12
            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                MaterialIcon { name: "view_week"; size: 24; color: Theme.text }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text { text: Texts.program.editSchedulePage.scheduleBuilder.title; font.weight: Font.DemiBold; color: Theme.text }
                    Text {
                        Layout.fillWidth: true
                        text: Texts.program.editSchedulePage.scheduleBuilder.subtitle
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                        elide: Text.ElideRight
                    }
                }
                MaterialIcon { name: "arrow_forward"; size: 20; color: Theme.text }
            }
            TapHandler { onTapped: root.view.openScheduleBuilder(root.index, root.windowWidth) }
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["schedulePhase"]
        onDropped: (drop) => root.view.movePhaseOnto(drop.source.row, root.index, drop.y > height / 2)
    }
}
