import QtQuick
import Movara.Shared

// Minutes and seconds of a timed interval; the model refuses seconds above 59 and the field keeps its text.
Row {
    id: root
    required property string minutes
    required property string seconds
    signal minutesTyped(string text)
    // Answers whether the model took the text.
    property var secondsTyped: function (text) { return true }

    spacing: Theme.spacing.m

    IntervalNumberField {
        objectName: "minutesField"
        width: (root.width - root.spacing) / 2
        valueText: root.minutes
        unit: "m"
        onTyped: text => root.minutesTyped(text)
    }
    IntervalNumberField {
        id: secondsField
        objectName: "secondsField"
        property string accepted: root.seconds
        width: (root.width - root.spacing) / 2
        valueText: root.seconds
        unit: "s"
        onTyped: text => {
            if (root.secondsTyped(text))
                secondsField.accepted = text
            else
                secondsField.input.text = secondsField.accepted
        }
    }
}
