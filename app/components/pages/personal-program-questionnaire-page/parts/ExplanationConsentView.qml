import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The look of a questionnaire's first page: a glowing badge, the title and subtitle, the hint and the terms
// line, with the consent box where the edition asks for the consent. A tap anywhere is reported as
// `tapped`; the page's state decides whether it moves on.
Item {
    id: root
    required property QuestionnaireExplanationInfoPageState model
    required property string title
    required property string subtitle

    signal tapped()

    Rectangle {
        anchors.fill: parent
        color: Theme.background00
    }
    MouseArea {
        objectName: "explanationTapArea"
        anchors.fill: parent
        onClicked: root.tapped()
    }

    Item {
        anchors.fill: parent
        anchors.margins: 16

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: Math.min(400, parent.width)
            spacing: Theme.spacing.m

            Item {
                width: parent.width
                height: 100 + 16
                Rectangle {
                    id: glowBadge
                    objectName: "glowBadge"
                    // The glow breathes in and out for as long as the page shows.
                    property real glow: 0
                    SequentialAnimation on glow {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 1; to: 0; duration: 2000; easing.type: Easing.InOutQuad }
                    }
                    width: 100
                    height: 100
                    radius: 50
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.primaryAccent
                    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                    layer.effect: Glow {
                        radius: 12 + 20 * glowBadge.glow
                        spread: 0.1 + 0.2 * glowBadge.glow
                        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b,
                                       0.3 + 0.4 * glowBadge.glow)
                        transparentBorder: true
                    }
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "question_answer"
                        size: 50
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                }
            }
            Label {
                objectName: "explanationTitle"
                width: parent.width
                text: root.title
                font: Theme.titleLarge.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "explanationSubtitle"
                width: parent.width
                text: root.subtitle
                font: Theme.bodySmall.font
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            width: Math.min(400, parent.width)
            spacing: Theme.spacing.m

            Label {
                objectName: "explanationHint"
                width: parent.width
                text: root.model.hintText
                font: Theme.bodyMedium.font
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "consentError"
                width: parent.width
                visible: root.model.errorText.length > 0
                text: root.model.errorText
                font: Theme.bodySmall.font
                color: Theme.error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Loader {
                width: parent.width
                sourceComponent: root.model.requiresConsent ? consentCard : termsLine
            }
        }
    }

    Component {
        id: termsText
        Label {
            objectName: "termsLine"
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font.family: Theme.bodySmall.font.family
            font.pixelSize: root.model.requiresConsent ? 14 : 12
            color: Theme.mutedText
            linkColor: Theme.text
            text: root.model.termsText
            onLinkActivated: (link) => link === "terms" ? root.model.openTermsOfService() : root.model.openPrivacyPolicy()
            // A link takes its tap: the page behind it does not move on.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
    Component {
        id: termsLine
        Loader {
            sourceComponent: termsText
            onLoaded: item.horizontalAlignment = Text.AlignHCenter
        }
    }
    Component {
        id: consentCard
        MyCard {
            implicitHeight: consentRow.implicitHeight + 2 * Theme.spacing.s
            color: Theme.background10
            content: Row {
                id: consentRow
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent ? parent.width - 2 * Theme.spacing.s : 0
                CheckBox {
                    objectName: "consentBox"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.model.agreeToTerms
                    enabled: !root.model.saving
                    padding: 0
                    onToggled: root.model.setAgreed(checked)
                }
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    width: consentRow.width - 40
                    sourceComponent: termsText
                    onLoaded: item.width = Qt.binding(() => width)
                }
            }
        }
    }
}
