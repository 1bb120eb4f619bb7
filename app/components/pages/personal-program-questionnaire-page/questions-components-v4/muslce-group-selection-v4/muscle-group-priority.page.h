#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "models/json.h"

#include <QVariantList>

#include <string>
#include <vector>

namespace movara::muscle_group_selection_v4 {

/// One slider or option of a muscle-group page: the stored key, its label's text key and the figure's
/// muscles (the anatomy figures' own names).
struct MuscleGroupOption {
    const char *key;
    const char *labelKey;
    std::vector<const char *> muscles;
};

/// The ten strength groups of the physique pages, in the order shown.
const std::vector<MuscleGroupOption> &physiqueMuscleGroups();
/// The nine mobility areas, in the order shown, labelled as the single workout's page labels them.
const std::vector<MuscleGroupOption> &mobilityMuscleGroups();

/// Female figures: the answer map's "meta" → "gender" is present and not 0 (male).
bool femaleFromAnswers(const Json &answers);

/// {key, title, muscles} rows of the options in the current language.
QVariantList optionRows(const std::vector<MuscleGroupOption> &options);

/// A page of priority sliders over one map of the answers (key → ratio 0.0 to 1.5). Opening the page
/// stores the default map when there is none; a map that is there is never replaced or completed. A value
/// that is absent or not a number shows as `fallback` and is stored only once its slider moves. The rows
/// are read when the page opens and not again, since each slider keeps its own value while it is dragged.
class MuscleGroupPriorityPage : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ANONYMOUS
    /// {key, title, muscles, value} rows in the order shown.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY questionnaireChanged)
    Q_PROPERTY(bool female READ female NOTIFY questionnaireChanged)
public:
    MuscleGroupPriorityPage(std::string mapKey, const std::vector<MuscleGroupOption> &options, Json defaults,
                            double fallback, QObject *parent = nullptr);

    QVariantList groups() const;
    bool female() const;
    /// Stores a slider's value; nothing while the answers hold no map to store it in.
    Q_INVOKABLE void setPriority(const QString &key, double value);

private:
    void storeDefaults();

    std::string m_mapKey;
    const std::vector<MuscleGroupOption> &m_options;
    Json m_defaults;
    double m_fallback;
};

/// The muscle-group priority page ("physique-goals") of the program questionnaires: ten groups, each
/// 1.0 by default.
class ProgramPhysiqueGoalsPageV4State : public MuscleGroupPriorityPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramPhysiqueGoalsPageV4State(QObject *parent = nullptr);
};

} // namespace movara::muscle_group_selection_v4
