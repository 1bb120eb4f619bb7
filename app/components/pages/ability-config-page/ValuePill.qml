import QtQuick
import QtQuick.Controls
import Movara.Shared

// A value pill that opens its dialog when tapped.
AbstractButton {
    id: root
    required property string value
    required property string label

    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    contentItem: InfoItem { id: pill; value: root.value; label: root.label }
    background: null
}
