import QtQuick
import QtQuick.Controls
import Movara.Shared

// A multiple choice with check boxes: `options` are {key, label} rows, an entry is drawn chosen and ticked
// while its key is in `selectedKeys`. A tap reports the entry's key to `changeAction`, chosen or not; the
// owner adds or removes it.
QuestionnaireCard {
    id: root
    property var options: []
    property var selectedKeys: []
    property var changeAction: null

    input: Component {
        Column {
            spacing: Theme.spacing.s
            Repeater {
                model: root.options
                delegate: OptionCard {
                    id: option
                    required property var modelData
                    required property int index
                    objectName: "checkboxOption" + option.index
                    chosen: (root.selectedKeys ?? []).indexOf(option.modelData.key) >= 0
                    tappable: typeof root.changeAction === "function"
                    onTapped: root.changeAction(option.modelData.key)

                    Rectangle {
                        objectName: "checkMark"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 4
                        color: option.chosen ? option.ink : "transparent"
                        border.width: 2
                        border.color: option.ink
                        MaterialIcon {
                            anchors.centerIn: parent
                            visible: option.chosen
                            name: "check"
                            size: 18
                            color: option.fill
                        }
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 22 - Theme.spacing.m
                        text: option.modelData.label
                        color: option.ink
                        font: Theme.bodyMedium.font
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
