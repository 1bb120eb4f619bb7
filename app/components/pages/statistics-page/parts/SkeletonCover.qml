import QtQuick
import Movara.Shared

// The placeholder look of a view that is loading: the view is hidden under grey bars of its size.
Rectangle {
    id: root
    property bool active: false
    readonly property int fitting: Math.max(1, Math.floor((root.height - 2 * Theme.spacing.l) / 36))

    visible: root.active
    color: Theme.background00

    // The bars are made only while the cover shows, and only the ones a grown cover lacks are added (the
    // column clips those below a shrunk one): a view that loads changes its height several times before it
    // stands, and making every bar again at each change cost more than the view's first frame.
    function fit() {
        if (!root.active) {
            bars.clear()
            return
        }
        const missing = []
        for (let i = bars.count; i < root.fitting; ++i)
            missing.push({ bar: i })
        if (missing.length > 0)
            bars.append(missing)
    }
    onActiveChanged: root.fit()
    onFittingChanged: root.fit()
    Component.onCompleted: root.fit()

    ListModel { id: bars }

    Column {
        anchors.fill: parent
        anchors.margins: Theme.spacing.l
        spacing: Theme.spacing.m
        clip: true
        Repeater {
            model: bars
            delegate: Rectangle {
                required property int index
                width: parent.width * (index % 3 === 2 ? 0.6 : 1)
                height: 24
                radius: 6
                color: Qt.alpha(Theme.textAlpha, 0.2)
            }
        }
    }
}
