import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One cell of a list row: a plain text, or a map of "text" (optionally "emphasised", "lines") with "chips",
// a list of {"label", "color"} pills after it ("inline") or under it; a chip without a colour is drawn in
// the foreground colour.
Item {
    id: root
    required property var cell
    readonly property bool rich: root.cell !== null && typeof root.cell === "object"
    readonly property string shownText: root.rich ? (root.cell.text ?? "") : (root.cell ?? "")
    readonly property var chips: root.rich && root.cell.chips ? root.cell.chips : []
    readonly property bool inlineChips: root.rich && root.cell.inline === true

    function chipColor(chip) { return chip.color !== undefined ? chip.color : Theme.foreground }

    GridLayout {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        columns: root.inlineChips ? 2 : 1
        columnSpacing: Theme.spacing.s
        rowSpacing: 2

        Text {
            objectName: "cellText"
            Layout.fillWidth: !root.inlineChips
            Layout.maximumWidth: root.width
            text: root.shownText
            color: Theme.text
            elide: Text.ElideRight
            wrapMode: root.rich && root.cell.lines > 1 ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.rich && root.cell.lines > 1 ? root.cell.lines : 1
            font: root.rich && root.cell.emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
        }
        Flow {
            visible: root.chips.length > 0
            Layout.fillWidth: !root.inlineChips
            spacing: Theme.spacing.xs
            Repeater {
                model: root.chips
                delegate: MyChipAccent {
                    required property var modelData
                    objectName: "cellChip"
                    label: modelData.label
                    readonly property color tone: root.chipColor(modelData)
                    fillColor: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
                    borderColor: tone
                    fontSize: 11
                    innerInsets: ({ left: 6, top: 2, right: 6, bottom: 2 })
                }
            }
        }
    }
}
