import QtQuick

// One further action of a ResponsiveFilledButton's drop-down menu.
QtObject {
    required property string icon
    required property string label
    signal pressed()
}
