import QtQuick
import Movara.AssessmentForms

// The editor of a multiple-selection question.
AssessmentOptionsEditor {}
