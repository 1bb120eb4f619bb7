import QtQuick
import QtQuick.Controls
import Movara.Shared

// A multiple choice with option cards: `options` are {key, title, subtitle, leading, icon} rows, `leading` an
// optional Component before the texts, `icon` an optional vector asset path drawn there instead, tinted to
// read on the card. `leadingDelegate`, when set, is made before the texts of every row that has no `leading`
// of its own, with the row as its `modelData`. A chosen card (its key in `selectedKeys`) is drawn in the accent with
// a check mark. A tap reports the key to `changeAction`; `cornerRadius` rounds the cards (a pill when unset).
QuestionnaireCard {
    id: root
    property var options: []
    property var selectedKeys: []
    property var changeAction: null
    property var cornerRadius: undefined
    property Component leadingDelegate: null

    input: Component {
        Column {
            spacing: Theme.spacing.s
            Repeater {
                model: root.options
                delegate: OptionCard {
                    id: option
                    required property var modelData
                    required property int index
                    objectName: "itemOption" + option.index
                    chosen: (root.selectedKeys ?? []).indexOf(option.modelData.key) >= 0
                    radius: root.cornerRadius === undefined || root.cornerRadius === null ? 100 : root.cornerRadius
                    tappable: typeof root.changeAction === "function"
                    onTapped: root.changeAction(option.modelData.key)

                    Loader {
                        objectName: "itemLeading"
                        anchors.verticalCenter: parent.verticalCenter
                        active: !!option.modelData.leading
                        visible: active
                        sourceComponent: option.modelData.leading ?? null
                    }
                    Row {
                        id: madeLeading
                        objectName: "itemLeadingMade"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !option.modelData.leading && !!root.leadingDelegate
                        Repeater {
                            model: madeLeading.visible ? [option.modelData] : []
                            delegate: root.leadingDelegate
                        }
                    }
                    SvgAsset {
                        objectName: "itemIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !option.modelData.leading && !madeLeading.visible && !!option.modelData.icon
                        path: option.modelData.icon ?? ""
                        size: 35
                        color: option.ink
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (option.chosen ? 40 : 0)
                               - (option.modelData.leading ? 56
                                  : madeLeading.visible ? madeLeading.width + Theme.spacing.m
                                  : option.modelData.icon ? 35 + Theme.spacing.m : 0)
                        Label {
                            width: parent.width
                            text: option.modelData.title
                            color: option.ink
                            font: Theme.bodyMedium.font
                            wrapMode: Text.Wrap
                        }
                        Label {
                            width: parent.width
                            visible: !!option.modelData.subtitle
                            text: option.modelData.subtitle ?? ""
                            color: option.ink
                            opacity: 0.7
                            font: Theme.bodySmall.font
                            wrapMode: Text.Wrap
                        }
                    }
                    MaterialIcon {
                        objectName: "itemCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: option.chosen
                        name: "check"
                        size: Theme.sizes.iconMedium
                        color: option.ink
                    }
                }
            }
        }
    }
}
