import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The services section: title, description and up to three of the organisation's products as cards.
LandingEditorScaffold {
    id: root
    required property LandingServicesEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.services
    readonly property real cardGap: Theme.spacing.s

    objectName: "landingServicesEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    MyTextFormFieldWithLabel {
        objectName: "servicesTitleField"
        Layout.fillWidth: true
        label: root.texts.sectionTitleLabel
        hintText: root.texts.sectionTitleHint
        text: root.model.title
        onEdited: (text) => root.model.setTitle(text)
    }
    MyTextFormFieldWithLabel {
        objectName: "servicesDescriptionField"
        Layout.fillWidth: true
        label: root.texts.sectionDescriptionLabel
        hintText: root.texts.sectionDescriptionHint
        minLines: 3
        maxLines: 3
        text: root.model.description
        onEdited: (text) => root.model.setDescription(text)
    }
    MenuSeparator { Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text { text: root.texts.products; font: Theme.titleMedium.font; color: Theme.text }
            Text {
                Layout.fillWidth: true
                text: root.texts.productsNote
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            }
        }
        KitFilledButton {
            objectName: "selectProducts"
            tonal: true
            iconName: "add"
            text: root.texts.selectProducts
            onClicked: root.model.openProductSelection()
        }
    }
    BusyIndicator {
        objectName: "productsSpinner"
        visible: root.model.loading
        running: visible
        Layout.alignment: Qt.AlignHCenter
    }
    Column {
        id: cardList
        objectName: "selectedProducts"
        visible: !root.model.loading && root.model.cards.length > 0
        Layout.fillWidth: true
        spacing: root.cardGap
        Repeater {
            model: root.model.cards
            delegate: Item {
                id: slot
                required property int index
                required property var modelData
                width: cardList.width
                height: card.implicitHeight
                z: card.y !== 0 ? 1 : 0
                SelectedProductCard {
                    id: card
                    objectName: "productCard_" + slot.modelData.id
                    width: slot.width
                    card: slot.modelData
                    onRemoveClicked: root.model.removeProduct(slot.modelData.id)
                    onDropped: {
                        const moved = Math.round(card.y / (slot.height + root.cardGap))
                        card.y = 0
                        if (moved !== 0)
                            root.model.reorder(slot.index, moved > 0 ? slot.index + moved + 1 : slot.index + moved)
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "noProductsCard"
        visible: !root.model.loading && root.model.cards.length === 0
        Layout.fillWidth: true
        implicitHeight: emptyColumn.implicitHeight + 2 * Theme.spacing.l
        radius: 12
        color: Theme.background05
        ColumnLayout {
            id: emptyColumn
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.l }
            spacing: Theme.spacing.s
            MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "shopping_bag"; size: 40; color: Theme.textAlpha }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.texts.noneSelected
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.texts.noneSelectedHint
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.Wrap
            }
        }
    }
}
