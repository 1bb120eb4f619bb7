import QtQuick
import Movara.Shared

// Common form mistakes as an accordion: one card per mistake, at most one open, divided by lines and
// optionally framed. An empty list shows nothing, not even the frame.
Item {
    id: root
    // The mistakes in their stored form.
    required property var mistakes
    property bool showBorder: false

    readonly property CommonMistakesListState accordion: CommonMistakesListState { mistakes: root.mistakes }

    implicitWidth: 320
    implicitHeight: cards.count > 0 ? column.implicitHeight : 0
    visible: cards.count > 0

    Rectangle {
        objectName: "commonMistakesBorder"
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: root.showBorder ? 1 : 0
        border.color: Theme.foreground
        visible: root.showBorder
    }
    Column {
        id: column
        width: parent.width
        Repeater {
            id: cards
            objectName: "commonMistakeCards"
            model: root.accordion.cards
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: column.width
                CommonMistakeCard {
                    objectName: "commonMistakeCard_" + entry.index
                    width: parent.width
                    mistake: entry.modelData
                    open: root.accordion.openIndex === entry.index
                    onTapped: root.accordion.toggle(entry.index)
                }
                Rectangle {
                    visible: entry.index < cards.count - 1
                    width: parent.width
                    height: 1
                    color: Theme.foreground
                }
            }
        }
    }
}
