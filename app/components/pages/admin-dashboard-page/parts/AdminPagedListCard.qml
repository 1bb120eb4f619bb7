import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// One paged list of the console: its title, its rows (or a spinner, the error or the empty text) and the
// footer with "Load more", the failure of a further page or how much was loaded.
MyCard {
    id: root
    required property AdminPagedListModel list
    property Component rowDelegate
    objectName: "adminPagedList"
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        Text {
            objectName: "listTitle"
            text: root.list.title
            font: Theme.titleMedium.font
            color: Theme.text
        }
        Rectangle { width: column.width; height: 1; color: Theme.faintText }
        BusyIndicator {
            objectName: "bodySpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.list.body === AdminPagedListModel.BodySpinner
            running: visible
        }
        Column {
            objectName: "bodyError"
            visible: root.list.body === AdminPagedListModel.BodyError
            width: column.width
            spacing: Theme.spacing.s
            Text {
                visible: root.list.errorTitle.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.list.errorTitle
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Text {
                objectName: "bodyErrorMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.list.errorMessage
                color: Theme.textAlpha
                font: Theme.bodyMedium.font
            }
            KitFilledButton {
                objectName: "bodyRetry"
                tonal: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: AdminTexts.get("retry")
                onClicked: root.list.loadMore()
            }
        }
        Text {
            objectName: "bodyEmpty"
            visible: root.list.body === AdminPagedListModel.BodyEmpty
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: root.list.emptyText
            color: Theme.textAlpha
            font: Theme.bodyMedium.font
        }
        Column {
            objectName: "rows"
            visible: root.list.body === AdminPagedListModel.BodyRows
            width: column.width
            Repeater {
                model: root.list
                delegate: root.rowDelegate
            }
        }
        Rectangle { visible: root.list.body === AdminPagedListModel.BodyRows; width: column.width; height: 1; color: Theme.faintText }
        Item {
            objectName: "footer"
            width: column.width
            height: footerColumn.implicitHeight
            Column {
                id: footerColumn
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing.xs
                BusyIndicator {
                    objectName: "footerSpinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.list.footer === AdminPagedListModel.FooterSpinner
                    running: visible
                }
                Text {
                    objectName: "footerText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.list.footer === AdminPagedListModel.FooterError
                             || root.list.footer === AdminPagedListModel.FooterAllLoaded
                    text: root.list.footerText
                    color: Theme.textAlpha
                    font: Theme.bodyMedium.font
                }
                KitFilledButton {
                    objectName: "footerButton"
                    tonal: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.list.footer === AdminPagedListModel.FooterError
                             || root.list.footer === AdminPagedListModel.FooterLoadMore
                    text: root.list.footer === AdminPagedListModel.FooterError ? AdminTexts.get("retry") : AdminTexts.get("loadMore")
                    onClicked: root.list.loadMore()
                }
            }
        }
    }
}
