import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The organisation's products, ticked up to the maximum, with the counter and Cancel / Confirm.
ColumnLayout {
    id: root
    required property ProductSelectionDialogViewModel model
    readonly property var texts: Texts.organization.landingEditor.services

    objectName: "productSelectionDialog"
    spacing: Theme.spacing.s
    implicitWidth: 420

    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing.s
        text: root.model.intro
        font: Theme.bodyMedium.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    BusyIndicator {
        visible: root.model.loading
        running: visible
        Layout.alignment: Qt.AlignHCenter
    }
    ColumnLayout {
        objectName: "noProductsYet"
        visible: !root.model.loading && root.model.rows.length === 0
        Layout.fillWidth: true
        MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "shopping_bag"; size: 48; color: Theme.textAlpha }
        Text { Layout.alignment: Qt.AlignHCenter; text: root.texts.noProducts; font: Theme.titleSmall.font; color: Theme.text }
        Text { Layout.alignment: Qt.AlignHCenter; text: root.texts.noProductsHint; font: Theme.bodySmall.font; color: Theme.textAlpha }
    }
    ListView {
        id: list
        objectName: "productRows"
        visible: !root.model.loading && root.model.rows.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 400)
        clip: true
        spacing: Theme.spacing.s
        model: root.model.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "productRow" + row.index
            width: list.width
            implicitHeight: rowContent.implicitHeight + 2 * Theme.spacing.s
            radius: 12
            color: row.modelData.chosen ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
                                        : Theme.background05
            RowLayout {
                id: rowContent
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.s }
                CheckBox {
                    checked: row.modelData.chosen
                    enabled: row.modelData.enabled
                    onClicked: root.model.toggle(row.modelData.id)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        font: Theme.titleSmall.font
                        color: row.modelData.enabled ? Theme.text : Theme.textAlpha
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.priceLine + (row.modelData.featuresLine.length > 0 ? "   " + row.modelData.featuresLine : "")
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                    }
                }
                MaterialIcon {
                    visible: row.modelData.chosen
                    name: "check_circle"
                    size: 22
                    color: Theme.primaryAccent
                }
            }
            MouseArea {
                anchors.fill: parent
                z: -1
                enabled: row.modelData.enabled
                onClicked: root.model.toggle(row.modelData.id)
            }
        }
    }
    Text {
        objectName: "productCounter"
        Layout.topMargin: Theme.spacing.s
        text: root.model.counter
        font: Theme.bodySmall.font
        color: Theme.textAlpha
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Button {
            objectName: "cancelProducts"
            flat: true
            Material.foreground: Theme.text
            text: root.texts.cancel
            onClicked: root.model.cancel()
        }
        KitFilledButton {
            objectName: "confirmProducts"
            text: root.texts.confirm
            onClicked: root.model.confirm()
        }
    }
}
