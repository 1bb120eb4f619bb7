import QtQuick
import Movara.AssessmentForms

// The editor of an equipment question: its question only; the client picks from the equipment tiles.
AssessmentQuestionFields {}
