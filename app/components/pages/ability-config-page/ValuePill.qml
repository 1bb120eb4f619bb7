import QtQuick
import Movara.Shared

// A value pill that opens its dialog when tapped. The pill shows no hover or press look, so it takes the
// pointer and the keys itself: a button around it would add a control's cost to each pill of each card.
// Tab reaches it, Space opens it, and screen readers name and press it.
InfoItem {
    id: root
    signal clicked()

    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: root.label + ": " + root.value
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()

    TapHandler { onTapped: root.clicked() }
}
