#pragma once

#include "models/user-nutrition-data.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The calorie and macronutrient figures of a nutrition plan, rounded and labelled for the results views:
/// the daily goal, the deficit or surplus against maintenance, the expected weekly loss, and the grams of
/// protein, carbohydrates and fats. Figures are whole numbers (halves away from zero); the weekly loss has
/// two decimals.
class NutritionResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the nutrition views make their results from a plan")
    Q_PROPERTY(bool hasCalories READ hasCalories NOTIFY changed)
    Q_PROPERTY(QString calorieGoalText READ calorieGoalText NOTIFY changed)
    Q_PROPERTY(QString dailyGoalText READ dailyGoalText NOTIFY changed)
    /// Only a loss or gain goal has a difference to maintenance.
    Q_PROPERTY(bool showsDifference READ showsDifference NOTIFY changed)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY changed)
    Q_PROPERTY(QString differenceLabel READ differenceLabel NOTIFY changed)
    Q_PROPERTY(bool showsWeeklyLoss READ showsWeeklyLoss NOTIFY changed)
    Q_PROPERTY(QString weeklyLossText READ weeklyLossText NOTIFY changed)
    Q_PROPERTY(QString maintenanceText READ maintenanceText NOTIFY changed)
    Q_PROPERTY(QString proteinText READ proteinText NOTIFY changed)
    Q_PROPERTY(QString carbsText READ carbsText NOTIFY changed)
    Q_PROPERTY(QString fatsText READ fatsText NOTIFY changed)
    /// {key, emoji, name, amount} of protein, carbohydrates and fats, in that order.
    Q_PROPERTY(QVariantList macros READ macros NOTIFY changed)
    Q_PROPERTY(QString macroExplanation READ macroExplanation NOTIFY changed)
public:
    explicit NutritionResults(QObject *parent = nullptr);

    void setData(UserNutritionData data);
    const UserNutritionData &data() const { return m_data; }

    bool hasCalories() const;
    QString calorieGoalText() const;
    QString dailyGoalText() const;
    bool showsDifference() const;
    QString differenceText() const;
    QString differenceLabel() const;
    bool showsWeeklyLoss() const;
    QString weeklyLossText() const;
    QString maintenanceText() const;
    QString proteinText() const;
    QString carbsText() const;
    QString fatsText() const;
    QVariantList macros() const;
    QString macroExplanation() const;

signals:
    void changed();

private:
    double difference() const;

    UserNutritionData m_data;
};

} // namespace movara
