#include "components/pages/create-routine-page/edit-base-exercise-page/bodyweight-strength-ratios-input.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QVariantMap>

namespace movara {

BodyweightStrengthRatiosInputViewModel::BodyweightStrengthRatiosInputViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                               QObject *parent)
    : QObject(parent), m_preset(std::move(preset))
{
    for (const std::string &level : presetinputs::strengthRatioLevels()) {
        for (const std::string &gender : presetinputs::strengthRatioGenders()) {
            const std::string key = presetinputs::strengthRatioKey(level, gender);
            QString text;
            if (m_preset->bodyweightStrengthRatios) {
                if (const auto found = m_preset->bodyweightStrengthRatios->find(key);
                    found != m_preset->bodyweightStrengthRatios->end())
                    text = presetinputs::strengthRatioText(found->second);
            }
            m_texts[key] = text;
        }
    }
}

QVariantList BodyweightStrengthRatiosInputViewModel::rows() const
{
    auto *levels = Texts::instance().editRoutine()->editBaseExercise()->strengthRatios()->levels();
    const QStringList labels{levels->beginner(), levels->intermediate(), levels->advanced(), levels->elite()};
    QVariantList rows;
    int index = 0;
    for (const std::string &level : presetinputs::strengthRatioLevels()) {
        const std::string male = presetinputs::strengthRatioKey(level, "Male");
        const std::string female = presetinputs::strengthRatioKey(level, "Female");
        rows.append(QVariantMap{{"level", QString::fromStdString(level)},
                                {"label", labels.value(index++)},
                                {"maleKey", QString::fromStdString(male)},
                                {"maleText", text(male)},
                                {"femaleKey", QString::fromStdString(female)},
                                {"femaleText", text(female)}});
    }
    return rows;
}

QString BodyweightStrengthRatiosInputViewModel::text(const std::string &key) const
{
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? QString() : found->second;
}

void BodyweightStrengthRatiosInputViewModel::edit(const QString &key, const QString &text)
{
    const std::string k = key.toStdString();
    if (m_texts.count(k) == 0)
        return;
    m_texts[k] = text;
    presetinputs::setStrengthRatio(*m_preset, k, text);
}

} // namespace movara
