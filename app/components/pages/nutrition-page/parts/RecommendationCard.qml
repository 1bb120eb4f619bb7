import QtQuick
import QtQuick.Controls
import Movara.Shared

// A recommendation section of the nutrition program: its heading and its explanation, collapsed to five
// lines.
MyCard {
    id: root
    property string heading
    property string explanation

    responsiveRadius: true
    implicitHeight: column.implicitHeight
    Column {
        id: column
        width: root.width
        padding: Theme.spacing.l
        spacing: Theme.spacing.m
        Label {
            objectName: "recommendationHeading"
            width: column.width - 2 * column.padding
            text: root.heading
            color: Theme.text
            font: Theme.titleMedium.font
            wrapMode: Text.Wrap
        }
        CollapsibleExplanation {
            width: column.width - 2 * column.padding
            collapsedLines: 5
            text: root.explanation
        }
    }
}
