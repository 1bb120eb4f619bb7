import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The workspace's navigation, 250 pixels wide: the brand, the signed-in coach, the sections with their
// items, the quick actions and the way to the client app, and the organisation at the bottom. The same
// view is the fixed column and the drawer.
Rectangle {
    id: root
    required property CoachingNavigationPageViewModel model

    implicitWidth: 250
    color: Theme.background00

    Flickable {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: organization.top }
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: 0

            RowLayout {
                objectName: "navigationBrand"
                Layout.margins: Theme.spacing.l
                spacing: Theme.spacing.s
                Image {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    source: "qrc:/assets/icons/movara-icon.png"
                    fillMode: Image.PreserveAspectCrop
                }
                Text {
                    text: Texts.coaching.navigation.brand
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.weight: Font.Bold
                    font.letterSpacing: -0.5
                    color: Theme.text
                }
            }

            RowLayout {
                objectName: "navigationProfile"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing.l
                Layout.rightMargin: Theme.spacing.xs
                spacing: Theme.spacing.s
                Rectangle {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    radius: 25
                    color: Theme.background10
                    RoundedImage {
                        id: avatar
                        anchors.fill: parent
                        radius: 25
                        source: root.model.avatarUrl
                    }
                    // Until the picture is there (and offline, where it never comes), the person's symbol.
                    MaterialIcon {
                        objectName: "navigationAvatarFallback"
                        anchors.centerIn: parent
                        visible: avatar.status !== Image.Ready
                        name: "person"
                        size: 28
                        color: Theme.textAlpha
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "navigationUsername"
                        Layout.fillWidth: true
                        text: root.model.username
                        font: Theme.titleSmall.font
                        color: Theme.text
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "navigationEmail"
                        Layout.fillWidth: true
                        text: root.model.email
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                ProfileSettingsMenu {
                    Layout.preferredWidth: 35
                    visible: root.model.profileMenu !== null
                    model: root.model.profileMenu
                    icon: "more_vert"
                    padding: 0
                }
            }

            Item { Layout.preferredHeight: Theme.spacing.s }

            Repeater {
                model: root.model.sections
                delegate: ColumnLayout {
                    id: section
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        Layout.leftMargin: 20
                        Layout.topMargin: 12
                        Layout.rightMargin: 8
                        Layout.bottomMargin: 2
                        text: section.modelData.title
                        font: Theme.labelSmall.font
                        color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.4)
                    }
                    Repeater {
                        model: section.modelData.items
                        delegate: NavigationItem {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            item: modelData
                            active: modelData.index === root.model.activeIndex
                            onTapped: root.model.selectItem(modelData.index)
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: Theme.spacing.l }

            Button {
                objectName: "quickActionsButton"
                visible: root.model.offersQuickActions
                Layout.alignment: Qt.AlignHCenter
                text: Texts.coaching.navigation.quickActions
                onClicked: root.model.openQuickActions()
            }
            Button {
                objectName: "goUserViewButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.spacing.l
                flat: true
                onClicked: root.model.goUserView()
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: "arrow_back"; size: Theme.sizes.iconSmall; color: Theme.primaryAccent }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.coaching.navigation.goUserView
                        font: Theme.labelLarge.font
                        color: Theme.primaryAccent
                    }
                }
            }
        }
    }

    RowLayout {
        id: organization
        objectName: "navigationOrganization"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.margins: Theme.spacing.l
        spacing: Theme.spacing.m
        Rectangle {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            radius: Theme.shapes.compact
            color: Theme.background10
            clip: true
            RoundedImage {
                id: logo
                anchors.fill: parent
                radius: Theme.shapes.compact
                source: root.model.organizationLogo
            }
            MaterialIcon {
                objectName: "navigationLogoFallback"
                anchors.centerIn: parent
                visible: logo.status !== Image.Ready
                name: "business"
                size: 36
                color: Theme.textAlpha
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: Texts.coaching.navigation.organizationCaption
                font: Theme.bodySmall.font
                color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.5)
            }
            Text {
                objectName: "navigationOrganizationName"
                Layout.fillWidth: true
                text: root.model.organizationName
                font: Theme.titleLarge.font
                color: Theme.text
                elide: Text.ElideRight
            }
        }
    }
}
