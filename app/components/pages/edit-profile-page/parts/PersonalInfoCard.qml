import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.EditProfilePage

// Gender, age, height and weight, each with its unit choice.
MyCard {
    id: root
    required property EditProfilePageViewModel model


    Column {
        id: content
        width: root.width
        padding: Theme.spacing.l
        spacing: Theme.spacing.l
        Text {
            text: Texts.app.editProfilePage.personalInfo
            font: Theme.titleMedium.font
            color: Theme.text
        }
        MyToggleButtonInput {
            objectName: "genderChoice"
            width: content.width - 2 * content.padding
            stretch: true
            label: Texts.app.editProfilePage.gender
            options: [Texts.questionnaire.userData.male, Texts.questionnaire.userData.female, Texts.questionnaire.userData.other]
            selectedIndex: root.model.gender
            onEdited: (index) => root.model.setGender(index)
        }
        NumberField {
            objectName: "ageField"
            width: content.width - 2 * content.padding
            label: Texts.app.editProfilePage.age
            hintText: Texts.questionnaire.userData.ageHint
            suffixText: Texts.questionnaire.userData.ageSuffix
            text: root.model.age
            onAccepted: (text) => root.model.age = text
        }
        RowLayout {
            width: content.width - 2 * content.padding
            spacing: Theme.spacing.s
            NumberField {
                objectName: "heightField"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                label: Texts.app.editProfilePage.height
                hintText: root.model.heightHint
                suffixText: root.model.heightSuffix
                text: root.model.height
                onAccepted: (text) => root.model.height = text
            }
            NumberField {
                objectName: "heightInchField"
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                visible: root.model.useInch
                label: Texts.app.editProfilePage.inch
                hintText: Texts.questionnaire.userData.inch
                suffixText: Texts.questionnaire.userData.inch
                text: root.model.heightInch
                onAccepted: (text) => root.model.heightInch = text
            }
            MyToggleButtonInput {
                objectName: "heightUnitChoice"
                Layout.alignment: Qt.AlignBottom
                showLabel: false
                options: [Texts.questionnaire.userData.cm, Texts.questionnaire.userData.feet]
                selectedIndex: root.model.useInch ? 1 : 0
                onEdited: (index) => root.model.chooseHeightUnit(index === 1)
            }
        }
        RowLayout {
            width: content.width - 2 * content.padding
            spacing: Theme.spacing.s
            NumberField {
                objectName: "weightField"
                Layout.fillWidth: true
                label: Texts.app.editProfilePage.weight
                hintText: Texts.questionnaire.userData.weightHint
                suffixText: root.model.weightSuffix
                text: root.model.weight
                onAccepted: (text) => root.model.weight = text
            }
            MyToggleButtonInput {
                objectName: "weightUnitChoice"
                Layout.alignment: Qt.AlignBottom
                showLabel: false
                options: ["kg", "lb"]
                selectedIndex: root.model.useLbs ? 1 : 0
                onEdited: (index) => root.model.chooseWeightUnit(index === 1)
            }
        }
    }
}
