import QtQuick
import Movara.AssessmentForms

// The editor of a single-choice question.
AssessmentOptionsEditor {}
