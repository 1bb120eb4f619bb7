import QtQuick
import Movara.Texts

// The nutrition program's advice on weight and calorie tracking.
RecommendationCard {
    objectName: "weightTracking"
    heading: Texts.nutrition.nutritionProgram.sections.weightTracking
    explanation: Texts.nutrition.nutritionProgram.weightTracking.explanation
}
