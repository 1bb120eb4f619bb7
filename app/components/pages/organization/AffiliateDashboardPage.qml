import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Organization

// The partner programme's report: the partner's picture and name, then one summary per referral code
// (headed by its code when there are several); the not-permitted box when there is no partner to show.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property AffiliateDashboardPageViewModel model

    objectName: "affiliateDashboardPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "affiliateBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.goBack()
            }
            Text {
                Layout.fillWidth: true
                text: root.model.texts.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    BusyIndicator {
        objectName: "affiliateLoading"
        anchors.centerIn: parent
        running: !root.model.loaded
        visible: running
    }

    ResponsiveContainer {
        anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        visible: root.model.loaded
        Flickable {
            id: flick
            height: parent ? parent.height : 0
            contentHeight: content.implicitHeight + 16
            clip: true
            ColumnLayout {
                id: content
                x: 8
                y: 8
                width: flick.width - 16
                spacing: Theme.spacing.m

                Item {
                    objectName: "affiliateNotPermitted"
                    visible: root.model.showsNotPermitted
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    Text {
                        anchors.centerIn: parent
                        text: root.model.notPermittedText
                        color: Theme.text
                        font: Theme.bodyMedium.font
                    }
                }
                MyCard {
                    objectName: "affiliateHeader"
                    visible: !root.model.showsNotPermitted
                    Layout.fillWidth: true
                    implicitHeight: 70 + 2 * Theme.spacing.m
                    RowLayout {
                        x: Theme.spacing.m
                        y: Theme.spacing.m
                        width: parent.width - 2 * Theme.spacing.m
                        spacing: 16
                        Rectangle {
                            Layout.preferredWidth: 70
                            Layout.preferredHeight: 70
                            radius: 35
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.text
                            RoundedImage {
                                objectName: "affiliatePicture"
                                anchors.fill: parent
                                anchors.margins: 2
                                radius: width / 2
                                source: root.model.profileImageUrl
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                text: root.model.texts.partnerDashboard
                                color: Theme.mutedText
                                font: Theme.bodyMedium.font
                            }
                            Heading2 { objectName: "affiliateName"; Layout.fillWidth: true; text: root.model.displayName }
                        }
                    }
                }
                Repeater {
                    model: root.model.summaries
                    delegate: ColumnLayout {
                        id: entry
                        required property AffiliateCodeSummaryViewModel modelData
                        Layout.fillWidth: true
                        spacing: Theme.spacing.s
                        Heading2 {
                            objectName: "affiliateCodeHeading_" + entry.modelData.code
                            visible: root.model.showsCodeHeadings
                            text: entry.modelData.heading
                        }
                        AffiliateCodeSummary {
                            Layout.fillWidth: true
                            summary: entry.modelData
                            texts: root.model.texts
                        }
                    }
                }
            }
        }
    }
}
