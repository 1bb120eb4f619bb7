import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.AppSettingsPage

// The device settings: language, weight unit, theme, data saving, the reminders and the account's
// deletion; every choice is stored at once.
Rectangle {
    id: root
    required property AppSettingsPageViewModel model
    objectName: "appSettingsPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "settingsBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.app.settingsPage.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            width: body.width
            Column {
                id: column
                padding: 16
                spacing: Theme.spacing.s

                readonly property real rowWidth: column.width - 2 * column.padding

                Column {
                    objectName: "developerRows"
                    width: column.rowWidth
                    visible: root.model.showsDeveloperRows
                    SettingsLinkRow {
                        objectName: "mlCaptureRow"
                        width: parent.width
                        iconName: "videocam"
                        title: "ML Capture (dev)"
                        subtitle: "Multi-device synchronized recording for ML training data"
                        onTapped: root.model.openMlCapture()
                    }
                    SettingsLinkRow {
                        objectName: "mlRepClassifierRow"
                        width: parent.width
                        iconName: "directions_run"
                        title: "ML Rep Classifier (dev)"
                        subtitle: "Run the trained TFLite rep model live on-device (RDL)"
                        onTapped: root.model.openMlRepClassifier()
                    }
                    Item { width: 1; height: 16 }
                }
                SettingsChoiceRow {
                    objectName: "languageRow"
                    width: column.rowWidth
                    label: Texts.app.settingsPage.language
                    choiceWidth: 170
                    options: root.model.languageNames
                    currentIndex: root.model.languageIndex
                    onChosen: (index) => root.model.chooseLanguage(index)
                }
                SettingsChoiceRow {
                    objectName: "weightUnitRow"
                    width: column.rowWidth
                    label: Texts.app.settingsPage.weightMetric
                    choiceWidth: 100
                    options: ["kg", "lb"]
                    currentIndex: root.model.useLbs ? 1 : 0
                    onChosen: (index) => root.model.chooseWeightUnit(index === 1)
                }
                SettingsChoiceRow {
                    objectName: "themeRow"
                    width: column.rowWidth
                    label: Texts.app.settingsPage.theme
                    choiceWidth: 122
                    options: [Texts.app.settingsPage.system, Texts.app.settingsPage.light, Texts.app.settingsPage.dark]
                    currentIndex: root.model.themeIndex
                    onChosen: (index) => root.model.chooseTheme(index)
                }
                SettingsSwitchRow {
                    objectName: "dataSaveModeRow"
                    width: column.rowWidth
                    title: Texts.app.settingsPage.dataSaveMode
                    subtitle: Texts.app.settingsPage.dataSaveModeDescription
                    checked: root.model.dataSaveMode
                    onToggled: (on) => root.model.setDataSaveMode(on)
                }
                NotificationStatusCard {
                    width: column.rowWidth
                }
                SettingsSwitchRow {
                    objectName: "workoutReminderRow"
                    width: column.rowWidth
                    title: Texts.app.settingsPage.workoutReminder
                    checked: root.model.workoutReminder
                    onToggled: (on) => root.model.setWorkoutReminder(on)
                }
                SettingsSwitchRow {
                    objectName: "unfinishedWorkoutReminderRow"
                    width: column.rowWidth
                    title: Texts.app.settingsPage.unfinishedWorkoutReminder
                    checked: root.model.unfinishedWorkoutReminder
                    onToggled: (on) => root.model.setUnfinishedWorkoutReminder(on)
                }
                Button {
                    objectName: "deleteAccountButton"
                    flat: true
                    visible: root.model.showsDeleteAccount
                    text: Texts.app.settingsPage.deleteAccount
                    Material.foreground: Theme.error
                    onClicked: root.model.deleteAccount()
                }
            }
        }
    }
}
