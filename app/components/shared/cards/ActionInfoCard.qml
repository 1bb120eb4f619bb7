import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A notice with an icon, a text and one or two actions, in the standard, bottom-actions or compact layout.
MyCard {
    id: root
    property string icon: "info_outline"
    property real iconSize: Theme.sizes.iconSmall
    property string title: ""
    required property string description
    required property Component primaryAction
    property Component secondaryAction: null
    property bool compact: false
    property bool bottomActions: false
    // A 1-unit outline in this colour; transparent draws none.
    property color outlineColor: "transparent"

    readonly property int layout: KitRules.actionInfoLayout(root.compact, root.bottomActions)
    readonly property bool hasTitle: root.title.length > 0

    borderWidth: root.outlineColor.a > 0 ? Theme.shapes.border : 0
    borderColor: root.outlineColor
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        objectName: "actionInfoLayout"
        width: parent.width
        sourceComponent: root.layout === KitRules.Compact ? compactLayout
                         : root.layout === KitRules.BottomActions ? bottomActionsLayout : standardLayout
    }

    Component {
        id: standardLayout
        RowLayout {
            objectName: "standardLayout"
            spacing: 0
            Item { Layout.preferredWidth: Theme.spacing.m }
            MaterialIcon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.spacing.m + Theme.spacing.xxs
                name: root.icon
                size: root.iconSize
                color: Theme.primaryText
            }
            Item { Layout.preferredWidth: 10 }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.m
                Layout.bottomMargin: Theme.spacing.m
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacing.xxs
                Text {
                    objectName: "actionInfoTitle"
                    Layout.fillWidth: true
                    visible: root.hasTitle
                    text: root.title
                    font.family: Theme.titleSmall.font.family
                    font.pixelSize: Theme.titleSmall.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.titleSmall.color
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "actionInfoDescription"
                    Layout.fillWidth: true
                    text: root.description
                    font: Theme.bodySmall.font
                    color: Theme.bodySmall.color
                    wrapMode: Text.Wrap
                }
            }
            Item { Layout.preferredWidth: Theme.spacing.m }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.spacing.m
                Layout.bottomMargin: Theme.spacing.m
                spacing: 0
                Loader { objectName: "primaryAction"; sourceComponent: root.primaryAction }
                Loader {
                    objectName: "secondaryAction"
                    active: root.secondaryAction !== null
                    visible: active
                    sourceComponent: root.secondaryAction
                }
            }
            Item { Layout.preferredWidth: Theme.spacing.m }
        }
    }

    Component {
        id: bottomActionsLayout
        ColumnLayout {
            objectName: "bottomActionsLayout"
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.l
                Layout.bottomMargin: 0
                spacing: Theme.spacing.s
                MaterialIcon { name: root.icon; size: root.iconSize; color: Theme.primaryText }
                Text {
                    objectName: "actionInfoTitle"
                    Layout.fillWidth: true
                    visible: root.hasTitle
                    text: root.title
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                    wrapMode: Text.Wrap
                }
            }
            Text {
                objectName: "actionInfoDescription"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.l
                Layout.rightMargin: Theme.spacing.l
                Layout.topMargin: Theme.spacing.xs
                text: root.description
                font: Theme.bodyMedium.font
                color: Theme.bodyMedium.color
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.l
                Layout.topMargin: Theme.spacing.s
                spacing: Theme.spacing.s
                Item { Layout.fillWidth: true }
                Loader {
                    objectName: "secondaryAction"
                    active: root.secondaryAction !== null
                    visible: active
                    sourceComponent: root.secondaryAction
                }
                Loader { objectName: "primaryAction"; sourceComponent: root.primaryAction }
            }
        }
    }

    Component {
        id: compactLayout
        RowLayout {
            objectName: "compactLayout"
            spacing: 0
            Item { Layout.preferredWidth: Theme.spacing.m }
            MaterialIcon { name: root.icon; size: root.iconSize; color: Theme.primaryText }
            Item { Layout.preferredWidth: 10 }
            Text {
                objectName: "actionInfoDescription"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.s
                Layout.bottomMargin: Theme.spacing.s
                text: root.description
                font: Theme.bodyMedium.font
                color: Theme.bodyMedium.color
                wrapMode: Text.Wrap
            }
            Item { Layout.preferredWidth: Theme.spacing.m }
            Loader { objectName: "primaryAction"; sourceComponent: root.primaryAction }
            Item { Layout.preferredWidth: Theme.spacing.m }
        }
    }
}
