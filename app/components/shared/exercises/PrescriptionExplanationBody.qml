import QtQuick
import Movara.Shared

// The body of the rep range and intensity dialog: the rep range with what to do, and the intensity with
// its explanation when the set has one.
Column {
    id: root
    required property PrescriptionExplanationDialogModel model

    width: parent ? parent.width : implicitWidth
    spacing: 0

    Item { width: 1; height: 8 }
    Text { objectName: "repRangeLabel"; text: root.model.repRangeLabel; font: Theme.labelSmall.font; color: Theme.labelSmall.color }
    Text {
        objectName: "repRange"
        width: root.width
        text: root.model.repRange
        font: Theme.titleMedium.font
        color: Theme.titleMedium.color
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "summary"
        width: root.width
        text: root.model.summary
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    Column {
        objectName: "intensityPart"
        visible: root.model.hasIntensity
        width: root.width
        Item { width: 1; height: 16 }
        Text { objectName: "intensityLabel"; text: root.model.intensityLabel; font: Theme.labelSmall.font; color: Theme.labelSmall.color }
        Text {
            objectName: "intensity"
            width: root.width
            text: root.model.intensity
            font: Theme.titleMedium.font
            color: Theme.titleMedium.color
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "explanation"
            width: root.width
            text: root.model.explanation
            font: Theme.bodyMedium.font
            color: Theme.bodyMedium.color
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 16 }
    }
}
