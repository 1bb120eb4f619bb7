import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// The prescription form: one card whose header opens and closes the body with the sets, the ranges or the
// per-set table, rest or EMOM round, goals and options. Every change goes straight into the edited record.
MyCard {
    id: root
    objectName: "prescriptionForm"
    required property PrescriptionFormViewModel model
    readonly property var texts: Texts.editRoutine.baseExerciseProgramming

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m

    Column {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m

        Item {
            objectName: "formHeader"
            width: parent.width
            implicitHeight: headerRow.implicitHeight
            Row {
                id: headerRow
                spacing: Theme.spacing.s
                MaterialIcon {
                    name: root.model.expanded ? "expand_less" : "expand_more"
                    size: Theme.sizes.iconMedium
                    color: Theme.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.texts.prescription.title
                    color: Theme.text
                    font: Theme.titleMedium.font
                }
            }
            TapHandler { onTapped: root.model.toggleExpanded() }
        }

        Item {
            objectName: "formBody"
            width: parent.width
            clip: true
            height: root.model.expanded ? body.implicitHeight : 0
            Behavior on height { NumberAnimation { duration: 200 } }

            Column {
                id: body
                width: parent.width
                spacing: Theme.spacing.m

                Loader {
                    active: root.model.showSelector
                    visible: active
                    width: parent.width
                    sourceComponent: PrescriptionSelector { model: root.model.selector }
                }

                Column {
                    width: parent.width
                    MyTextFormFieldWithLabel {
                        objectName: "setsField"
                        width: parent.width
                        label: root.texts.sets.label
                        text: root.model.setsText
                        enabled: root.model.setsEnabled
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEdited: text => root.model.editSets(text)
                        field.onActiveFocusChanged: if (!field.activeFocus) root.model.commitSets()
                    }
                    Text {
                        visible: root.model.supersetHintVisible
                        text: root.texts.sets.supersetHint
                        font.italic: true
                        font.pixelSize: Theme.bodySmall.font.pixelSize
                        color: Theme.textAlpha
                    }
                    Text {
                        visible: root.model.circuitHintVisible
                        text: root.texts.sets.circuitHint
                        font.italic: true
                        font.pixelSize: Theme.bodySmall.font.pixelSize
                        color: Theme.textAlpha
                    }
                    Row {
                        objectName: "setsQuestion"
                        visible: root.model.setsQuestion !== ""
                        spacing: Theme.spacing.s
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.setsQuestion
                            color: Theme.error
                            font: Theme.bodySmall.font
                        }
                        Button {
                            objectName: "dropLoggedSets"
                            flat: true
                            text: Texts.coaching.prescriptionEditor.trimRemove
                            onClicked: root.model.answerSetsQuestion(true)
                        }
                        Button {
                            objectName: "keepLoggedSets"
                            flat: true
                            text: Texts.coaching.prescriptionEditor.trimKeep
                            onClicked: root.model.answerSetsQuestion(false)
                        }
                    }
                }

                SetSpecificTable {
                    visible: root.model.setSpecificEnabled && root.model.rows.count > 0
                    width: parent.width
                    form: root.model
                }

                DurationInputField {
                    id: restInput
                    objectName: "restInput"
                    visible: root.model.showRestInput
                    width: parent.width
                    label: root.texts.rest.label
                    allowInfinity: true
                    value: root.model.restValue
                    onEdited: value => root.model.editRest(value)
                }
                DurationInputField {
                    objectName: "emomDurationInput"
                    visible: root.model.showEmomDurationInput
                    width: parent.width
                    label: root.texts.prescription.emom.duration
                    value: root.model.emomDurationValue
                    onEdited: value => root.model.editEmomDuration(value)
                }
                RangeInput {
                    objectName: "repRangeInput"
                    visible: !root.model.setSpecificEnabled
                    width: parent.width
                    label: root.texts.repRange.label
                    explanation: root.texts.repRange.explanation
                    hintText: root.texts.repRange.hint
                    text: root.model.repRangeText
                    errorText: root.model.repRangeError
                    metricItems: root.model.repRangeMetricItems
                    metricIndex: root.model.repRangeMetricIndex
                    onEdited: text => root.model.editRepRange(text)
                    onMetricChosen: index => root.model.chooseRepRangeMetric(index)
                }
                RangeInput {
                    objectName: "intensityInput"
                    visible: !root.model.setSpecificEnabled
                    width: parent.width
                    label: root.texts.intensity.label
                    explanation: root.texts.intensity.explanation
                    hintText: root.texts.prescription.intensityHint
                    text: root.model.intensityText
                    errorText: root.model.intensityError
                    metricItems: root.model.intensityMetricItems
                    metricIndex: root.model.intensityMetricIndex
                    onEdited: text => root.model.editIntensity(text)
                    onMetricChosen: index => root.model.chooseIntensityMetric(index)
                }

                ToggleRow {
                    objectName: "setSpecificToggle"
                    width: parent.width
                    label: root.texts.prescription.setSpecificValues.label
                    sublabel: root.texts.prescription.setSpecificValues.sublabel
                    checked: root.model.setSpecificEnabled
                    onToggled: root.model.toggleSetSpecific()
                }

                InputPreview {
                    objectName: "inputPreview"
                    visible: root.model.showCoachingSections
                    width: parent.width
                    chips: root.model.previewChips
                    bilateral: root.model.bilateralHintVisible
                }

                ToggleRow {
                    objectName: "emomToggle"
                    width: parent.width
                    iconName: "timer"
                    label: root.texts.prescription.emom.label
                    sublabel: root.texts.prescription.emom.sublabel
                    checked: root.model.isEmom
                    onToggled: root.model.toggleEmom()
                }

                FormGoalInput {
                    width: parent.width
                    form: root.model
                }

                ToggleRow {
                    objectName: "progressiveOverloadToggle"
                    width: parent.width
                    iconName: "auto_awesome"
                    label: root.texts.prescription.progressiveOverload.label
                    sublabel: root.texts.prescription.progressiveOverload.sublabel
                    checked: root.model.progressiveOverloadOn
                    onToggled: root.model.toggleProgressiveOverload()
                }

                MyTextFormFieldWithLabel {
                    objectName: "coachInstructionField"
                    visible: root.model.showCoachingSections
                    width: parent.width
                    label: root.texts.prescription.coachInstruction.label
                    sublabel: root.texts.prescription.coachInstruction.sublabel
                    hintText: root.texts.prescription.coachInstruction.hint
                    maxLines: 3
                    text: root.model.coachInstructionText
                    onEdited: text => root.model.editCoachInstruction(text)
                }
            }
        }
    }
}
