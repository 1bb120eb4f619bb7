import QtQuick
import Movara.Shared

// A labelled field of a whole number: the model keeps the digits it accepts, and the field shows them.
MyTextFormFieldWithLabel {
    id: root

    signal accepted(string text)

    inputMethodHints: Qt.ImhDigitsOnly
    onEdited: (text) => {
        root.accepted(text);
        // The model may refuse a character: the field shows what it kept and follows it again.
        root.field.text = Qt.binding(() => root.text);
    }
}
