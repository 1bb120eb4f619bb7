import QtQuick
import Movara.Shared
import Movara.Texts

// The internal template name of a routine exercise; no validation.
MyTextFormFieldWithLabel {
    id: root
    objectName: "exercisePresetTitleInput"
    label: Texts.editRoutine.editBaseExercise.internalTemplateName
    maxLines: 1
}
