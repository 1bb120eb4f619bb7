#include "components/pages/nutrition-page/nutrition-results.view-model.h"

#include "i18n/translations.generated.h"
#include "models/services/model-services.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

QString text(const char *key)
{
    return QString::fromStdString(services::text(key));
}

QString whole(double value)
{
    return QString::number(std::llround(value));
}

QString kilocalories(const std::optional<double> &value)
{
    return value ? whole(*value) + QStringLiteral(" kcal") : QString();
}

QString grams(const std::optional<double> &value, const QString &prefix = {})
{
    return value ? prefix + whole(*value) + QLatin1Char('g') : QStringLiteral("-");
}

} // namespace

NutritionResults::NutritionResults(QObject *parent) : QObject(parent) {}

void NutritionResults::setData(UserNutritionData data)
{
    m_data = std::move(data);
    emit changed();
}

bool NutritionResults::hasCalories() const
{
    return m_data.maintenanceCalories && m_data.calorieGoal;
}

double NutritionResults::difference() const
{
    return hasCalories() ? *m_data.maintenanceCalories - *m_data.calorieGoal : 0.0;
}

QString NutritionResults::calorieGoalText() const
{
    return hasCalories() ? QStringLiteral("\U0001F525 ") + kilocalories(m_data.calorieGoal) : QString();
}

QString NutritionResults::dailyGoalText() const
{
    return text("nutrition.nutritionProgram.calorieIntake.dailyGoal") + QLatin1Char(' ')
           + Texts::instance().inSentence(QString::fromStdString(m_data.dietGoalToString()));
}

bool NutritionResults::showsDifference() const
{
    return hasCalories() && m_data.weightDirection().value_or(1) != 1;
}

QString NutritionResults::differenceText() const
{
    // Rounding the magnitude keeps a difference of zero from showing as "-0".
    return whole(std::abs(difference())) + QStringLiteral(" kcal");
}

QString NutritionResults::differenceLabel() const
{
    return difference() >= 0 ? text("nutrition.nutritionProgram.calorieIntake.deficit")
                             : text("nutrition.nutritionProgram.calorieIntake.surplus");
}

bool NutritionResults::showsWeeklyLoss() const
{
    return hasCalories() && m_data.weightDirection() == 0;
}

QString NutritionResults::weeklyLossText() const
{
    const auto daily = m_data.calculateDailyWeightLoss();
    return daily ? QStringLiteral("~%1 kg").arg(QString::number(*daily * 7, 'f', 2)) : QStringLiteral("-");
}

QString NutritionResults::maintenanceText() const
{
    return kilocalories(m_data.maintenanceCalories);
}

QString NutritionResults::proteinText() const
{
    return grams(m_data.dailyProteinIntake);
}

QString NutritionResults::carbsText() const
{
    // A low calorie goal against a high body weight leaves less than nothing for carbohydrates: none it is.
    auto carbs = m_data.dailyCarbsIntake;
    if (carbs)
        carbs = std::max(0.0, *carbs);
    return grams(carbs, QStringLiteral("~"));
}

QString NutritionResults::fatsText() const
{
    return grams(m_data.dailyFatIntake, QStringLiteral("~"));
}

QVariantList NutritionResults::macros() const
{
    const auto row = [](const char *key, const char *emoji, const QString &amount) {
        return QVariantMap{{"key", QString::fromLatin1(key)},
                           {"emoji", QString::fromUtf8(emoji)},
                           {"name", text((std::string("nutrition.nutritionProgram.macros.") + key).c_str())},
                           {"amount", amount}};
    };
    return {row("protein", "\U0001F95A", proteinText()), row("carbs", "\U0001F35E", carbsText()),
            row("fats", "\U0001F951", fatsText())};
}

QString NutritionResults::macroExplanation() const
{
    const auto protein = m_data.dailyProteinIntake;
    return QString::fromStdString(services::text(
        "nutrition.nutritionProgram.macros.explanation",
        {{"minDailyProteinIntake", protein ? std::to_string(std::llround(*protein)) : std::string()}}));
}

} // namespace movara
