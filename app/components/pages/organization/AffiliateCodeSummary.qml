import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Organization

// One referral code's monthly overview: a row per month with its commission and the "Paid" chip, or the
// not-permitted box (with "Login" for nobody signed in).
ColumnLayout {
    id: root
    required property AffiliateCodeSummaryViewModel summary
    required property var texts

    objectName: "affiliateSummary_" + root.summary.code

    Item {
        objectName: "affiliateSummaryNotPermitted"
        visible: root.summary.failed
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        ColumnLayout {
            anchors.centerIn: parent
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: root.texts.notPermittedInfo
                color: Theme.text
                font.pixelSize: 16
            }
            Button {
                objectName: "affiliateLogin"
                Layout.alignment: Qt.AlignHCenter
                visible: root.summary.showsLogin
                text: root.texts.login
                onClicked: root.summary.login()
            }
        }
    }

    MyCard {
        objectName: "affiliateMonthlyOverview"
        visible: !root.summary.failed && root.summary.showsOverview
        Layout.fillWidth: true
        implicitHeight: overview.implicitHeight + 2 * Theme.spacing.m
        ColumnLayout {
            id: overview
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.s
            Text { text: root.texts.monthlyOverview; color: Theme.text; font.pixelSize: 16; font.weight: Font.Medium }
            Text {
                Layout.fillWidth: true
                text: root.texts.payoutNote
                color: Theme.mutedText
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.faintText }
            Repeater {
                model: root.summary.rows
                delegate: RowLayout {
                    required property var modelData
                    required property int index
                    objectName: "affiliateMonth" + index
                    Layout.fillWidth: true
                    Text { objectName: "monthLabel"; text: modelData.label; color: Theme.text; font.pixelSize: 16 }
                    MyChip { objectName: "monthPaid"; visible: modelData.paid; title: root.texts.paid }
                    Item { Layout.fillWidth: true }
                    Text { objectName: "monthAmount"; text: modelData.amount; color: Theme.text; font.pixelSize: 16 }
                }
            }
        }
    }
}
