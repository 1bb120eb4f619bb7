import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.Organization

// One product's editor: name, description, call to action, features, the payment link's state, price and
// currency, and whether it is offered; "Save" writes it, the red bin deletes it.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property EditOrganizationProductPageViewModel model
    readonly property var texts: Texts.organization.productEditor

    objectName: "editOrganizationProductPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Material.foreground: Theme.appBarForeground
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: "productEditorBack"
                visible: root.routedPage !== null && root.routedPage.navigator !== null && root.routedPage.navigator.depth > 1
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.routedPage.navigator.pop()
            }
            Text {
                objectName: "productEditorTitle"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.l
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "deleteProductButton"
                visible: root.model.canDelete
                ToolTip.visible: hovered
                ToolTip.text: root.texts.deleteTooltip
                contentItem: MaterialIcon { name: "delete"; color: Theme.error }
                onClicked: root.model.deleteProduct()
            }
            Item { Layout.preferredWidth: Theme.spacing.s }
            KitFilledButton {
                objectName: "saveProductButton"
                iconName: root.model.saving ? "" : "done"
                text: root.texts.save
                enabled: !root.model.saving
                onClicked: root.model.save()
                BusyIndicator {
                    visible: root.model.saving
                    running: visible
                    width: 16; height: 16; padding: 0
                    anchors { left: parent.left; leftMargin: Theme.spacing.m; verticalCenter: parent.verticalCenter }
                }
            }
            Item { Layout.preferredWidth: Theme.spacing.l }
        }
    }

    BusyIndicator {
        objectName: "productLoading"
        anchors.centerIn: parent
        visible: root.model.loading
        running: visible
    }
    Text {
        objectName: "productMissing"
        anchors.centerIn: parent
        visible: root.model.missingText.length > 0
        text: root.model.missingText
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    Flickable {
        id: body
        visible: root.model.hasProduct
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            x: Theme.spacing.l
            y: Theme.spacing.l
            // The container sets its content's width; the margins stay outside it.
            width: body.width - 2 * Theme.spacing.l

            ColumnLayout {
                id: form
                spacing: Theme.spacing.l

                MyTextFormFieldWithLabel {
                    objectName: "productNameField"
                    Layout.fillWidth: true
                    label: root.texts.nameLabel
                    hintText: root.texts.nameHint
                    text: root.model.name
                    errorText: root.model.nameError
                    onEdited: (text) => root.model.setName(text)
                }
                MyTextFormFieldWithLabel {
                    objectName: "productDescriptionField"
                    Layout.fillWidth: true
                    label: root.texts.descriptionLabel
                    hintText: root.texts.descriptionHint
                    maxLines: 3
                    text: root.model.description
                    onEdited: (text) => root.model.setDescription(text)
                }
                MyTextFormFieldWithLabel {
                    objectName: "productCtaTextField"
                    Layout.fillWidth: true
                    label: root.texts.ctaTextLabel
                    hintText: root.texts.ctaTextHint
                    text: root.model.callToAction
                    onEdited: (text) => root.model.setCallToAction(text)
                }
                MyDropdownButtonFormField {
                    objectName: "productCtaType"
                    Layout.fillWidth: true
                    label: root.texts.ctaTypeLabel
                    items: root.model.ctaTypeLabels.map((label, index) => ({ label: label, value: index }))
                    value: root.model.ctaTypeIndex
                    onEdited: (value) => root.model.setCtaType(value)
                }
                Text {
                    objectName: "checkoutNote"
                    visible: root.model.showsCheckoutNote
                    Layout.fillWidth: true
                    text: root.texts.checkoutNote
                    font: Theme.bodySmall.font
                    color: Theme.error
                    wrapMode: Text.Wrap
                }
                MyCard {
                    objectName: "assessmentFormPickerCard"
                    visible: root.model.showsAssessmentPicker
                    Layout.fillWidth: true
                    implicitHeight: 56
                    tappable: true
                    onTapped: root.model.pickAssessmentForm()
                    RowLayout {
                        x: Theme.spacing.l
                        width: parent.width - 2 * Theme.spacing.l
                        height: 56
                        spacing: Theme.spacing.s
                        MaterialIcon { name: "assignment"; color: Theme.text }
                        Text {
                            objectName: "assessmentFormText"
                            Layout.fillWidth: true
                            text: root.model.assessmentFormText
                            font: Theme.bodyMedium.font
                            color: root.model.assessmentFormChosen ? Theme.text : Theme.hintText
                            elide: Text.ElideRight
                        }
                        MaterialIcon { name: "chevron_right"; color: Theme.textAlpha }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.xs
                    Text {
                        text: root.texts.featuresLabel
                        font.family: Theme.bodySmall.font.family
                        font.pixelSize: Theme.bodySmall.font.pixelSize
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                    Repeater {
                        model: root.model.features
                        delegate: MyCard {
                            id: featureCard
                            required property int index
                            required property string modelData
                            objectName: "feature" + featureCard.index
                            Layout.fillWidth: true
                            implicitHeight: 44
                            RowLayout {
                                x: Theme.spacing.m
                                width: featureCard.width - Theme.spacing.m
                                height: 44
                                MaterialIcon { name: "check"; size: 18; color: Theme.success }
                                Text {
                                    Layout.fillWidth: true
                                    text: featureCard.modelData
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                    elide: Text.ElideRight
                                }
                                ToolButton {
                                    objectName: "removeFeature" + featureCard.index
                                    contentItem: MaterialIcon { name: "close"; size: 18; color: Theme.textAlpha }
                                    onClicked: root.model.removeFeature(featureCard.index)
                                }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            objectName: "featureInput"
                            Layout.fillWidth: true
                            placeholderText: root.texts.addFeatureHint
                            placeholderTextColor: Theme.hintText
                            font: Theme.inputText.font
                            color: Theme.inputText.color
                            text: root.model.featureInput
                            verticalAlignment: TextInput.AlignVCenter
                            leftPadding: Theme.spacing.s
                            implicitHeight: Theme.sizes.control
                            topInset: 0
                            bottomInset: 0
                            background: InputDecoration { focused: parent.activeFocus; fillColor: Theme.background10 }
                            onTextEdited: root.model.setFeatureInput(text)
                            onAccepted: root.model.addFeature()
                        }
                        ToolButton {
                            objectName: "addFeatureButton"
                            enabled: root.model.canAddFeature
                            contentItem: MaterialIcon { name: "add"; color: Theme.primaryAccent }
                            onClicked: root.model.addFeature()
                        }
                    }
                }

                Button {
                    objectName: "stripeStatus"
                    enabled: false
                    flat: true
                    text: root.model.stripeText
                    icon.width: 18
                    icon.height: 18
                    Material.foreground: root.model.stripeConnected ? Theme.success : Theme.text
                    background: Rectangle {
                        radius: Theme.shapes.pill
                        color: "transparent"
                        border.width: 1
                        border.color: root.model.stripeConnected ? Theme.success : Theme.inputBorder
                    }
                    contentItem: Row {
                        spacing: Theme.spacing.s
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.model.stripeConnected ? "check_circle" : "link"
                            size: 18
                            color: root.model.stripeConnected ? Theme.success : Theme.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.stripeText
                            font: Theme.labelLarge.font
                            color: root.model.stripeConnected ? Theme.success : Theme.text
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Column {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        Layout.alignment: Qt.AlignTop
                        MyInputLabels { label: root.texts.priceLabel }
                        TextField {
                            id: priceField
                            objectName: "productPriceField"
                            width: parent.width
                            placeholderText: root.texts.priceHint
                            placeholderTextColor: Theme.hintText
                            font: Theme.inputText.font
                            color: Theme.inputText.color
                            leftPadding: Theme.spacing.s + pricePrefix.implicitWidth
                            verticalAlignment: TextInput.AlignVCenter
                            implicitHeight: Theme.sizes.control
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            // Only digits and points get through.
                            validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
                            text: root.model.priceText
                            topInset: 0
                            bottomInset: 0
                            background: InputDecoration {
                                focused: priceField.activeFocus
                                hasError: root.model.priceError.length > 0
                                fillColor: Theme.background10
                            }
                            onTextEdited: root.model.setPriceText(text)
                            Text {
                                id: pricePrefix
                                x: Theme.spacing.s
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.texts.pricePrefix
                                font: priceField.font
                                color: Theme.textAlpha
                            }
                        }
                        Text {
                            objectName: "priceError"
                            visible: root.model.priceError.length > 0
                            width: parent.width
                            leftPadding: Theme.spacing.s
                            topPadding: Theme.spacing.xs
                            text: root.model.priceError
                            font: Theme.bodySmall.font
                            color: Theme.error
                            wrapMode: Text.Wrap
                        }
                    }
                    MyTextFormFieldWithLabel {
                        objectName: "productCurrencyField"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: root.texts.currencyLabel
                        hintText: root.texts.currencyHint
                        text: root.model.currencyText
                        errorText: root.model.currencyError
                        onEdited: (text) => root.model.setCurrencyText(text)
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: activeRow.implicitHeight + Theme.spacing.s
                    radius: Theme.shapes.compact
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.inputBorder
                    RowLayout {
                        id: activeRow
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacing.m }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 0
                            Text { Layout.fillWidth: true; text: root.texts.activeTitle; font: Theme.bodyMedium.font; color: Theme.text }
                            Text { Layout.fillWidth: true; text: root.texts.activeSubtitle; font: Theme.bodySmall.font; color: Theme.mutedText }
                        }
                        KitSwitch {
                            objectName: "productActiveSwitch"
                            Material.theme: Theme.dark ? Material.Dark : Material.Light
                            Material.accent: Theme.primaryAccent
                            checked: root.model.active
                            onToggled: root.model.setActive(checked)
                        }
                    }
                }
                Item { Layout.preferredHeight: 32 }
            }
        }
    }
}
