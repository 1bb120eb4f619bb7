import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The organisation's map settings: the public switch, the address (chosen in the dialog), the offering and
// Save; a change takes effect only when saved.
ColumnLayout {
    id: root
    required property CoachingMapPageViewModel model
    readonly property var texts: Texts.organization.map

    signal addressClicked()

    spacing: Theme.spacing.l

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text { text: root.texts.settingsTitle; font: Theme.titleMedium.font; color: Theme.text }
        Text {
            Layout.fillWidth: true
            text: root.texts.settingsIntro
            font: Theme.bodySmall.font
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
    }
    MyCard {
        Layout.fillWidth: true
        color: Theme.background05
        implicitHeight: publicRow.implicitHeight + 2 * Theme.spacing.m
        RowLayout {
            id: publicRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { text: root.texts.showOnMap; font: Theme.titleSmall.font; color: Theme.text }
                Text {
                    Layout.fillWidth: true
                    text: root.texts.showOnMapSubtitle
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                    wrapMode: Text.Wrap
                }
            }
            KitSwitch {
                objectName: "publicOnMapSwitch"
                checked: root.model.publicOnMap
                onToggled: root.model.setPublicOnMap(checked)
            }
        }
    }
    Text { text: root.texts.location; font: Theme.titleSmall.font; color: Theme.text }
    MyCard {
        Layout.fillWidth: true
        color: Theme.background05
        implicitHeight: locationColumn.implicitHeight + 2 * Theme.spacing.m
        ColumnLayout {
            id: locationColumn
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
            spacing: Theme.spacing.s
            RowLayout {
                spacing: Theme.spacing.s
                MaterialIcon { name: "place"; size: 20; color: Theme.primaryAccent }
                Text { text: root.texts.address; font: Theme.titleSmall.font; color: Theme.text }
            }
            Text {
                objectName: "mapAddressText"
                Layout.fillWidth: true
                text: root.model.addressText.length > 0 ? root.model.addressText : root.texts.noAddress
                font.family: Theme.bodySmall.font.family
                font.pixelSize: Theme.bodySmall.font.pixelSize
                font.italic: root.model.addressText.length === 0
                color: root.model.addressText.length > 0 ? Theme.text : Theme.mutedText
                wrapMode: Text.Wrap
            }
            Button {
                objectName: "setAddressButton"
                Layout.fillWidth: true
                text: root.model.addressText.length > 0 ? root.texts.changeAddress : root.texts.setAddress
                flat: true
                Material.foreground: Theme.primaryAccent
                background: Rectangle { radius: 20; color: "transparent"; border.width: 1; border.color: Theme.inputBorder }
                onClicked: root.addressClicked()
            }
        }
    }
    MyTextFormFieldWithLabel {
        objectName: "offeringField"
        Layout.fillWidth: true
        label: root.texts.offering
        hintText: root.texts.offeringHint
        maxLines: 4
        text: root.model.offeringText
        onEdited: (text) => root.model.setOffering(text)
    }
    KitFilledButton {
        objectName: "saveMapSettings"
        Layout.fillWidth: true
        iconName: root.model.saving ? "" : "done"
        text: root.model.saving ? root.texts.saving : root.texts.save
        enabled: !root.model.saving
        onClicked: root.model.save()
    }
    Button {
        objectName: "previewLocationButton"
        Layout.fillWidth: true
        visible: root.model.canPreview
        flat: true
        Material.foreground: Theme.primaryAccent
        text: root.texts.preview
        onClicked: root.model.previewLocation()
    }
}
