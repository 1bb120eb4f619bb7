import QtQuick
import QtQuick.Controls
import Movara.Shared

// A single choice, one card per option with a radio mark and an optional second line. `changeAction`
// receives the tapped option's index; without one (null) the options are read only. The mark follows
// `selectedIndex` (-1 for none), never the tap itself: the owner writes the answer and the page rebuilds.
QuestionnaireCard {
    id: root
    property var options: []
    property var optionSubtitles: []
    property int selectedIndex: -1
    property var changeAction: null

    input: Component {
        Column {
            spacing: Theme.spacing.s
            Repeater {
                model: root.options
                delegate: OptionCard {
                    id: option
                    required property string modelData
                    required property int index
                    readonly property string second: root.optionSubtitles && option.index < root.optionSubtitles.length
                                                     ? (root.optionSubtitles[option.index] ?? "") : ""
                    objectName: "radioOption" + option.index
                    chosen: option.index === root.selectedIndex
                    tappable: typeof root.changeAction === "function"
                    onTapped: root.changeAction(option.index)

                    Rectangle {
                        objectName: "radioMark"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 11
                        color: "transparent"
                        border.width: 2
                        border.color: option.ink
                        Rectangle {
                            anchors.centerIn: parent
                            width: 10
                            height: 10
                            radius: 5
                            visible: option.chosen
                            color: option.ink
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 22 - Theme.spacing.m
                        Label {
                            width: parent.width
                            text: option.modelData
                            color: option.ink
                            font: Theme.bodyMedium.font
                            wrapMode: Text.Wrap
                        }
                        Label {
                            objectName: "optionSubtitle"
                            width: parent.width
                            visible: option.second.length > 0
                            text: option.second
                            color: option.ink
                            opacity: 0.7
                            font: Theme.bodySmall.font
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
