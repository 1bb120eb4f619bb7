import QtQuick
import Movara.Texts

// The nutrition program's advice on water intake.
RecommendationCard {
    objectName: "waterIntake"
    heading: Texts.nutrition.nutritionProgram.sections.waterIntake
    explanation: Texts.nutrition.nutritionProgram.waterIntake.explanation
}
