import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// Founding an organisation: logo, name and identifier, the initial content, and the create button pinned
// under the form with the creation's progress above it; whoever shows the page closes it when the model says so.
Rectangle {
    id: root
    required property CreateOrganizationPageViewModel model
    readonly property var texts: Texts.organization.create

    objectName: "createOrganizationPage"
    color: Theme.background00
    implicitWidth: 700
    implicitHeight: 900

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "createOrganizationBack"
                enabled: !root.model.creating
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.close()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.texts.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: form.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            y: Theme.spacing.l
            width: Math.min(600, body.width - 2 * Theme.spacing.l)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing.l

            MyCard {
                width: form.width
                Column {
                    width: form.width
                    topPadding: Theme.spacing.l
                    bottomPadding: Theme.spacing.l
                    spacing: Theme.spacing.s
                    Item {
                        width: 120
                        height: 120
                        anchors.horizontalCenter: parent.horizontalCenter
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.background05
                            clip: true
                            RoundedImage {
                                objectName: "organizationLogo"
                                anchors.fill: parent
                                radius: width / 2
                                visible: root.model.logoSource.length > 0
                                source: root.model.logoSource
                            }
                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: root.model.logoSource.length === 0
                                name: "business"
                                size: 48
                                color: Theme.textAlpha
                            }
                        }
                        Rectangle {
                            width: 32; height: 32; radius: 16
                            anchors { right: parent.right; bottom: parent.bottom }
                            color: Theme.primaryAccent
                            MaterialIcon {
                                anchors.centerIn: parent
                                name: "photo_camera"
                                size: 18
                                color: Theme.colorForBackground(Theme.primaryAccent)
                            }
                        }
                        TapHandler {
                            objectName: "pickLogo"
                            onTapped: root.model.pickLogo()
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.texts.logoTitle
                        font: Theme.titleMedium.font
                        color: Theme.text
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.model.logoSource.length > 0 ? root.texts.logoChange : root.texts.logoHint
                        font: Theme.bodySmall.font
                        color: root.model.logoSource.length > 0 ? Theme.primaryAccent : Theme.mutedText
                    }
                }
            }

            SectionHeader { icon: "business"; title: root.texts.details }
            MyCard {
                width: form.width
                Column {
                    width: form.width
                    padding: Theme.spacing.m
                    spacing: Theme.spacing.m
                    MyTextFormFieldWithLabel {
                        objectName: "organizationNameField"
                        width: parent.width - 2 * Theme.spacing.m
                        label: root.texts.nameLabel
                        hintText: root.texts.nameHint
                        text: root.model.name
                        errorText: root.model.nameError
                        onEdited: (text) => root.model.setName(text)
                    }
                    MyTextFormFieldWithLabel {
                        objectName: "organizationIdentifierField"
                        width: parent.width - 2 * Theme.spacing.m
                        label: root.texts.identifierLabel
                        hintText: root.texts.identifierHint
                        text: root.model.identifier
                        errorText: root.model.identifierError
                        onEdited: (text) => root.model.setIdentifier(text)
                    }
                }
            }

            SectionHeader { icon: "auto_awesome"; title: root.texts.initialContent }
            MyCard {
                width: form.width
                Column {
                    width: form.width
                    OptionRow {
                        objectName: "demoContentOption"
                        width: parent.width
                        title: root.texts.demoTitle
                        text: root.texts.demoText
                        checked: root.model.withExampleContent
                        interactive: !root.model.creating
                        onToggled: root.model.toggleExampleContent()
                    }
                    OptionRow {
                        objectName: "exerciseLibraryOption"
                        width: parent.width
                        title: root.texts.libraryTitle
                        text: root.texts.libraryText
                        checked: true
                        locked: true
                    }
                }
            }

            Button {
                objectName: "createOrganizationSignOut"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                Material.foreground: Theme.mutedText
                text: root.texts.signOut
                onClicked: root.model.signOut()
            }
            // Keeps the last row clear of the bottom panel.
            Item { width: 1; height: 100 }
        }
    }

    Rectangle {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: panelColumn.implicitHeight + 2 * Theme.spacing.l
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.35; color: Theme.background00 }
        }
        Column {
            id: panelColumn
            anchors { bottom: parent.bottom; bottomMargin: Theme.spacing.l; horizontalCenter: parent.horizontalCenter }
            width: Math.min(600, root.width - 2 * Theme.spacing.l)
            spacing: Theme.spacing.m
            Column {
                objectName: "creationProgress"
                visible: root.model.creating
                width: parent.width
                spacing: Theme.spacing.s
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.texts.creatingText
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                ProgressBar {
                    objectName: "creationProgressBar"
                    width: parent.width
                    indeterminate: !root.model.progressKnown
                    value: root.model.progress
                }
            }
            KitFilledButton {
                objectName: "createOrganizationButton"
                width: parent.width
                height: 52
                enabled: !root.model.creating
                iconName: root.model.creating ? "" : "add"
                text: root.model.creating ? root.texts.creatingButton : root.texts.createButton
                onClicked: root.model.create()
                BusyIndicator {
                    visible: root.model.creating
                    running: visible
                    width: 20; height: 20
                    anchors { verticalCenter: parent.verticalCenter; right: parent.horizontalCenter; rightMargin: 60 }
                }
            }
        }
    }

    component SectionHeader: Row {
        property string icon
        property string title
        spacing: Theme.spacing.s
        MaterialIcon { name: parent.icon; size: Theme.sizes.iconSmall; color: Theme.mutedText; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.title
            font.pixelSize: Theme.titleSmall.font.pixelSize
            font.weight: Font.DemiBold
            color: Theme.mutedText
        }
    }
}
