import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// The coach / client choice of the coaching platform's sign-up. Coach is always the selected half: the
// platform registers coaches, and clients come in through their coach's invitation.
Row {
    id: root
    signal clientChosen()
    readonly property Theme theme: ThemeBrightnessOverride.theme

    spacing: 4

    Repeater {
        model: [{ label: Texts.app.landing.iAmACoach, selected: true }, { label: Texts.app.landing.iAmAClient, selected: false }]
        delegate: AbstractButton {
            id: half
            required property var modelData
            objectName: half.modelData.selected ? "coachChoice" : "clientChoice"
            checked: half.modelData.selected
            width: (root.width - root.spacing) / 2
            implicitHeight: 44
            background: Rectangle {
                radius: 10
                color: half.modelData.selected ? root.theme.primaryAccent : "transparent"
                border.color: half.modelData.selected ? root.theme.primaryAccent : Qt.rgba(1, 1, 1, 0.24)
            }
            contentItem: Text {
                text: half.modelData.label
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 15
                font.bold: half.modelData.selected
                // The accent may be light (white in the dark look): the selected label stays readable on it.
                color: half.modelData.selected ? root.theme.colorForBackground(root.theme.primaryAccent)
                                               : Qt.rgba(1, 1, 1, 0.7)
            }
            onClicked: if (!half.modelData.selected) root.clientChosen()
        }
    }
}
