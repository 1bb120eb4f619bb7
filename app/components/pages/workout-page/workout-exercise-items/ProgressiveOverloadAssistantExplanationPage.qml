import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The sheet behind a hint's "Learn more...": rising from the bottom to 70 % of the window, it explains the
// recommendation and the prescription, shows what a first lift is estimated from, answers three common
// questions and holds the assistant's two switches.
KitDrawer {
    id: root
    required property ProgressiveOverloadAssistantExplanationViewModel model

    objectName: "overloadExplanation"
    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.7 : 0
    modal: true
    background: Rectangle {
        color: Theme.foreground
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.spacing.m

            RowLayout {
                Layout.margins: Theme.spacing.l
                spacing: Theme.spacing.s
                Rectangle {
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.primaryAccent
                    MaterialIcon { anchors.centerIn: parent; name: "auto_awesome"; size: 18; color: Theme.colorForBackground(Theme.primaryAccent) }
                }
                Text {
                    Layout.fillWidth: true
                    text: Texts.app.progressiveOverloadAssistant.title
                    font: Theme.titleLarge.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }

            ExplanationCard {
                objectName: "explanationRecommendation"
                visible: root.model.recommendation.length > 0
                tint: Theme.primaryAccent
                ColumnLayout {
                    width: parent.width
                    spacing: 4
                    Text { text: Texts.app.progressiveOverloadAssistant.currentRecommendation; font: Theme.labelLarge.font; color: Theme.primaryAccent }
                    Text { Layout.fillWidth: true; text: root.model.recommendation; font: Theme.bodyMedium.font; color: Theme.text; wrapMode: Text.Wrap }
                    Text {
                        visible: text.length > 0
                        Layout.fillWidth: true
                        text: root.model.prescription
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                        wrapMode: Text.Wrap
                    }
                }
            }

            ExplanationCard {
                objectName: "explanationFirstLift"
                visible: root.model.showsFirstLift
                tint: Theme.text
                ColumnLayout {
                    width: parent.width
                    spacing: 4
                    Text { text: Texts.app.progressiveOverloadAssistant.firstTime; font: Theme.titleSmall.font; color: Theme.text }
                    Text { Layout.fillWidth: true; text: root.model.profileLine; font: Theme.bodySmall.font; color: Theme.textAlpha; wrapMode: Text.Wrap }
                    KitFilledButton {
                        objectName: "explanationEditProfile"
                        visible: root.model.canEditProfile
                        Layout.topMargin: Theme.spacing.s
                        tonal: true
                        iconName: "edit"
                        text: Texts.app.profilePage.editProfile
                        onClicked: root.model.editProfile()
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; Layout.topMargin: 20; Layout.bottomMargin: 20; height: 1; color: Theme.background10 }

            ExplanationCard {
                objectName: "explanationWarning"
                visible: root.model.showsWarning
                tint: "#FFC107"
                RowLayout {
                    width: parent.width
                    spacing: Theme.spacing.s
                    MaterialIcon { name: "warning"; size: 20; color: "#FFC107" }
                    Text {
                        Layout.fillWidth: true
                        text: Texts.app.progressiveOverloadAssistant.comfortableWarning
                        font: Theme.bodySmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }

            Column {
                Layout.fillWidth: true
                spacing: Theme.spacing.m
                Repeater {
                    model: root.model.questions
                    delegate: ColumnLayout {
                        id: faq
                        required property var modelData
                        property bool open: false
                        objectName: "explanationQuestion"
                        x: Theme.spacing.l
                        width: parent ? parent.width - 2 * Theme.spacing.l : 0
                        ItemDelegate {
                            Layout.fillWidth: true
                            onClicked: faq.open = !faq.open
                            contentItem: RowLayout {
                                spacing: Theme.spacing.s
                                Text {
                                    Layout.fillWidth: true
                                    text: faq.modelData.question
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                    wrapMode: Text.Wrap
                                }
                                MaterialIcon { name: faq.open ? "expand_less" : "expand_more"; size: 20; color: Theme.text }
                            }
                        }
                        Text {
                            visible: faq.open
                            Layout.fillWidth: true
                            leftPadding: Theme.spacing.l
                            text: faq.modelData.answer
                            font: Theme.bodySmall.font
                            color: Theme.textAlpha
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.background10 }
            Text {
                Layout.leftMargin: Theme.spacing.l
                text: Texts.app.progressiveOverloadAssistant.settings
                font: Theme.titleSmall.font
                color: Theme.text
            }
            SwitchHelpItemListTile {
                objectName: "explanationAutoFill"
                Layout.fillWidth: true
                color: "transparent"
                title: Texts.app.progressiveOverloadAssistant.autoFillTitle
                subtitle: Texts.app.progressiveOverloadAssistant.autoFillSubtitle
                helpTitle: title
                helpText: subtitle
                value: root.model.autoFill
                onToggled: (value) => root.model.setAutoFill(value)
            }
            SwitchHelpItemListTile {
                objectName: "explanationShowAssistant"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing.xl
                color: "transparent"
                title: Texts.app.progressiveOverloadAssistant.showAssistantTitle
                subtitle: Texts.app.progressiveOverloadAssistant.showAssistantSubtitle
                helpTitle: title
                helpText: subtitle
                value: root.model.showAssistant
                onToggled: (value) => root.model.setShowAssistant(value)
            }
        }
    }

    component ExplanationCard: Rectangle {
        default property alias content: inner.data
        property color tint
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacing.l
        Layout.rightMargin: Theme.spacing.l
        implicitHeight: inner.childrenRect.height + 2 * Theme.spacing.m
        radius: 12
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        Item {
            id: inner
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
        }
    }
}
