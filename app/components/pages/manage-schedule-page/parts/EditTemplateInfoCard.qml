import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// What editing a template means, and the Done button that merges the edits into the running program.
MyCard {
    id: root
    objectName: "editTemplateInfoCard"
    property string explanation: Texts.program.editSchedulePage.editTemplateExplanation
    signal done()

    color: Theme.foreground
    implicitHeight: column.implicitHeight + 24
    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent ? parent.width - 24 : 0
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MaterialIcon { Layout.alignment: Qt.AlignTop; name: "info"; size: 20; color: Theme.primaryAccent }
            Text {
                Layout.fillWidth: true
                text: root.explanation
                font: Theme.bodyMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
        TonalPillButton {
            objectName: "templateDone"
            Layout.alignment: Qt.AlignRight
            text: Texts.program.done
            onClicked: root.done()
        }
    }
}
