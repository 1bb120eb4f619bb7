import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A drop line of the nested exercise list: a labelled bar that is open only while a drag runs. While the
// pointer hovers it with an exercise it takes, the caller's card shows faintly on top of it, opening a
// card-high gap where the drop would land.
Item {
    id: root
    required property string label
    required property int lineHeight
    required property bool ghost
    // The faint card; shown only while `ghost`.
    property Component ghostCard: null

    implicitWidth: 320
    implicitHeight: Math.max(root.lineHeight, root.ghost ? ghostLoader.implicitHeight : 0)

    Rectangle {
        objectName: "lineBar"
        width: root.width
        height: root.lineHeight
        radius: 4
        clip: true
        color: Theme.foreground
        visible: root.lineHeight > 0
        Label {
            anchors.centerIn: parent
            text: root.label
            color: Theme.textAlpha
            font.pixelSize: 12
        }
    }
    Loader {
        id: ghostLoader
        objectName: "lineGhost"
        width: root.width
        active: root.ghost
        opacity: 0.2
        sourceComponent: root.ghostCard
    }
}
