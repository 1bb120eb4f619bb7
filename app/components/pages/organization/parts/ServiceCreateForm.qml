import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The form of a new coaching service; its messages show once "Create Service" was pressed.
MyCard {
    id: root
    required property CoachingServicesPageViewModel model
    readonly property var texts: Texts.organization.services

    objectName: "serviceCreateForm"
    implicitHeight: form.implicitHeight + 2 * Theme.spacing.l

    component SectionTitle: Text {
        font.family: Theme.titleSmall.font.family
        font.pixelSize: Theme.titleSmall.font.pixelSize
        font.weight: Font.DemiBold
        color: Theme.primaryAccent
    }

    ColumnLayout {
        id: form
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.m

        RowLayout {
            Layout.fillWidth: true
            Text { Layout.fillWidth: true; text: root.model.isEditing ? root.texts.editTitle : root.texts.createTitle; font: Theme.titleLarge.font; color: Theme.text }
            ToolButton {
                objectName: "closeServiceForm"
                contentItem: MaterialIcon { name: "close"; color: Theme.text }
                onClicked: root.model.hideForm()
            }
        }

        SectionTitle { text: root.texts.basicInformation }
        MyTextFormFieldWithLabel {
            objectName: "serviceNameField"
            Layout.fillWidth: true
            label: root.texts.nameLabel
            hintText: root.texts.nameHint
            text: root.model.name
            errorText: root.model.nameError
            onEdited: (text) => root.model.setName(text)
        }
        MyTextFormFieldWithLabel {
            objectName: "serviceDescriptionField"
            Layout.fillWidth: true
            label: root.texts.descriptionLabel
            hintText: root.texts.descriptionHint
            maxLines: 4
            text: root.model.description
            errorText: root.model.descriptionError
            onEdited: (text) => root.model.setDescription(text)
        }

        SectionTitle { text: root.texts.pricingDuration }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            MyTextFormFieldWithLabel {
                objectName: "servicePriceField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: root.texts.priceLabel
                hintText: root.texts.priceHint
                prefixText: root.texts.pricePrefix
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.model.price
                errorText: root.model.priceError
                onEdited: (text) => root.model.setPrice(text)
            }
            MyDropdownButtonFormField {
                objectName: "billingCycleField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: root.texts.billingCycle
                items: root.model.billingCycleLabels.map((label, index) => ({ label: label, value: index }))
                value: root.model.billingCycleIndex
                onEdited: (value) => root.model.setBillingCycleIndex(value)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            MyTextFormFieldWithLabel {
                objectName: "serviceWeeksField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.durationLabel
                hintText: root.texts.durationHint
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.model.durationWeeks
                onEdited: (text) => root.model.setDurationWeeks(text)
            }
            MyTextFormFieldWithLabel {
                objectName: "serviceMaxClientsField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.maxClientsLabel
                hintText: root.texts.maxClientsHint
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.model.maxClients
                onEdited: (text) => root.model.setMaxClients(text)
            }
        }

        SectionTitle { text: root.texts.serviceDetails }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            MyDropdownButtonFormField {
                objectName: "categoryField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.category
                items: root.model.categoryLabels.map((label, index) => ({ label: label, value: index }))
                value: root.model.categoryIndex
                onEdited: (value) => root.model.setCategoryIndex(value)
            }
            MyDropdownButtonFormField {
                objectName: "levelField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.level
                items: root.model.levelLabels.map((label, index) => ({ label: label, value: index }))
                value: root.model.levelIndex
                onEdited: (value) => root.model.setLevelIndex(value)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.m
            MyTextFormFieldWithLabel {
                objectName: "serviceMinutesField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.sessionMinutesLabel
                hintText: root.texts.sessionMinutesHint
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.model.sessionMinutes
                onEdited: (text) => root.model.setSessionMinutes(text)
            }
            MyTextFormFieldWithLabel {
                objectName: "servicePerWeekField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.sessionsPerWeekLabel
                hintText: root.texts.sessionsPerWeekHint
                inputMethodHints: Qt.ImhDigitsOnly
                text: root.model.sessionsPerWeek
                onEdited: (text) => root.model.setSessionsPerWeek(text)
            }
        }

        SectionTitle { text: root.texts.includedServices }
        RowLayout {
            Layout.fillWidth: true
            MyTextFormFieldWithLabel {
                objectName: "includedInputField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.texts.addIncludedLabel
                hintText: root.texts.addIncludedHint
                text: root.model.includedInput
                onEdited: (text) => root.model.setIncludedInput(text)
            }
            RoundButton {
                objectName: "addIncludedButton"
                Layout.alignment: Qt.AlignBottom
                Material.background: Theme.primaryAccent
                contentItem: MaterialIcon { name: "add"; color: Theme.colorForBackground(Theme.primaryAccent) }
                onClicked: root.model.addIncludedService()
            }
        }
        Text {
            visible: root.model.includedServices.length > 0
            text: root.texts.includedList
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        Repeater {
            model: root.model.includedServices
            delegate: RowLayout {
                id: entry
                required property int index
                required property string modelData
                Layout.fillWidth: true
                MaterialIcon { name: "check_circle"; size: 18; color: "#4CAF50" }
                Text { Layout.fillWidth: true; text: entry.modelData; font: Theme.bodyMedium.font; color: Theme.text }
                ToolButton {
                    objectName: "removeIncluded" + entry.index
                    contentItem: MaterialIcon { name: "remove_circle"; size: 18; color: Theme.error }
                    onClicked: root.model.removeIncludedService(entry.index)
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacing.s
            Button {
                objectName: "cancelServiceForm"
                text: root.texts.cancel
                flat: true
                onClicked: root.model.hideForm()
            }
            KitFilledButton {
                objectName: "createServiceButton"
                text: root.model.isEditing ? root.texts.saveChanges : root.texts.create
                onClicked: root.model.saveService()
            }
        }
    }
}
