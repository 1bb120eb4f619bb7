import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage

// A value pill that opens its dialog when tapped: the value in a title style above its label, in a rounded
// box, drawn as the kit's value pill draws them. The pill shows no hover or press look, so it takes the
// pointer and the keys itself: a button around it would add a control's cost to each pill of each card, and
// plain texts stand in for the kit pill's labels, which look up the control font of every parent.
// Tab reaches it, Space opens it, and screen readers name and press it.
Rectangle {
    id: root
    required property string value
    required property string label
    signal clicked()

    implicitWidth: content.implicitWidth + 32
    implicitHeight: 48
    radius: 99
    color: Theme.background10

    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: root.label + ": " + root.value
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()

    TapHandler { onTapped: root.clicked() }

    // The two lines centred as a block with 4 above and below, each line centred in the block.
    ValuePillTexts {
        id: content
        objectName: "pillTexts"
        anchors.centerIn: parent
        value: root.value
        label: root.label
        valueFont: Theme.titleMedium.font
        valueColor: Theme.titleMedium.color
        labelFont: Theme.bodySmall.font
        labelColor: Theme.bodySmall.color
    }
}
