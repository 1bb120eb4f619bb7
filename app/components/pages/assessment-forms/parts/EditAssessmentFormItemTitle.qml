import QtQuick
import Movara.AssessmentForms

// The editor of a free-text question: its question and explanation.
AssessmentQuestionFields {}
