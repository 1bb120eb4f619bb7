#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "models/services/model-services.h"

#include <QStringList>
#include <QVariantMap>

namespace movara::muscle_group_selection_v4 {

namespace {

Json physiqueDefaults()
{
    Json defaults = Json::object();
    for (const MuscleGroupOption &group : physiqueMuscleGroups())
        defaults[group.key] = 1.0;
    return defaults;
}

} // namespace

const std::vector<MuscleGroupOption> &physiqueMuscleGroups()
{
    static const std::vector<MuscleGroupOption> groups{
        {"chest", "questionnaire.goals.physiqueGoals.chest", {"Chest", "Lower Chest"}},
        {"back",
         "questionnaire.goals.physiqueGoals.back",
         {"Lat", "Trapezius", "Middle Traps", "Upper Back", "Subscapularis", "Shoulder External Rotators"}},
        {"shoulders", "questionnaire.goals.physiqueGoals.shoulders", {"Rear Shoulder", "Side Shoulder", "Front Shoulder"}},
        {"biceps", "questionnaire.goals.physiqueGoals.biceps", {"Bicep"}},
        {"triceps", "questionnaire.goals.physiqueGoals.triceps", {"Tricep"}},
        {"core", "questionnaire.goals.physiqueGoals.core", {"Abs", "Obliques"}},
        {"quads", "questionnaire.goals.physiqueGoals.quads", {"Quadrizeps"}},
        {"hamstrings", "questionnaire.goals.physiqueGoals.hamstrings", {"Hamstrings", "Hip Abductors", "Hip Adductors"}},
        {"glutes", "questionnaire.goals.physiqueGoals.glutes", {"Gluteus"}},
        {"calves", "questionnaire.goals.physiqueGoals.calves", {"Calf", "Calf (Gastrocnemius)", "Calf (Soleus)"}},
    };
    return groups;
}

const std::vector<MuscleGroupOption> &mobilityMuscleGroups()
{
    static const std::vector<MuscleGroupOption> areas{
        {"neck", "questionnaire.goals.mobilityAreas.neck", {"Front Neck", "Rear Neck", "Upper Traps"}},
        {"shoulders", "questionnaire.goals.mobilityAreas.shouldersChest", {"Side Shoulder", "Front Shoulder", "Chest"}},
        {"upper_back",
         "questionnaire.goals.mobilityAreas.upperBack",
         {"Upper Back", "Middle Traps", "Trapezius", "Rear Shoulder", "Lat", "External Rotators"}},
        {"lower_back_core",
         "questionnaire.goals.mobilityAreas.coreLowerBack",
         {"Abs", "Obliques", "Lower Back", "Back Extensors", "Quadratus Lumborum"}},
        {"hips",
         "questionnaire.goals.mobilityAreas.hips",
         {"Hip Flexors", "Hip Adductors", "Hip Abductors", "Hip External Rotators", "Hip Internal Rotators"}},
        {"hamstrings", "questionnaire.goals.mobilityAreas.hamstringsGlutes", {"Hamstrings", "Gluteus"}},
        {"quads", "questionnaire.goals.mobilityAreas.quads", {"Quadrizeps"}},
        {"ankles_calfs_shins", "questionnaire.goals.mobilityAreas.calves", {"Calf", "Tibialis"}},
        {"forearms_wrists", "questionnaire.goals.mobilityAreas.forearmsWrists", {"Forearm Flexors", "Forearm Extensors"}},
    };
    return areas;
}

bool femaleFromAnswers(const Json &answers)
{
    if (!answers.is_object())
        return false;
    const auto meta = answers.find("meta");
    if (meta == answers.end() || !meta->is_object())
        return false;
    const auto gender = meta->find("gender");
    if (gender == meta->end() || gender->is_null())
        return false;
    return !(gender->is_number() && gender->get<double>() == 0);
}

QVariantList optionRows(const std::vector<MuscleGroupOption> &options)
{
    QVariantList rows;
    for (const MuscleGroupOption &option : options) {
        QStringList muscles;
        for (const char *muscle : option.muscles)
            muscles.append(QString::fromLatin1(muscle));
        rows.append(QVariantMap{{"key", QString::fromLatin1(option.key)},
                                {"title", QString::fromStdString(services::text(option.labelKey))},
                                {"muscles", muscles}});
    }
    return rows;
}

MuscleGroupPriorityPage::MuscleGroupPriorityPage(std::string mapKey, const std::vector<MuscleGroupOption> &options,
                                                 Json defaults, double fallback, QObject *parent)
    : QuestionnaireInputPage(parent), m_mapKey(std::move(mapKey)), m_options(options), m_defaults(std::move(defaults)),
      m_fallback(fallback)
{
    // Before the rows are read again, so that a page opened on no map shows the defaults it stored.
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, &MuscleGroupPriorityPage::storeDefaults);
}

void MuscleGroupPriorityPage::storeDefaults()
{
    QuestionnaireAnswerMap *answers = questionnaire();
    if (answers && !answers->get({m_mapKey}))
        answers->set({m_mapKey}, m_defaults);
}

QVariantList MuscleGroupPriorityPage::groups() const
{
    const Json *stored = questionnaire() ? questionnaire()->get({m_mapKey}) : nullptr;
    QVariantList rows = optionRows(m_options);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        double value = m_fallback;
        if (stored && stored->is_object()) {
            const auto it = stored->find(m_options[static_cast<size_t>(i)].key);
            if (it != stored->end() && it->is_number())
                value = it->get<double>();
        }
        QVariantMap row = rows[i].toMap();
        row.insert("value", value);
        rows[i] = row;
    }
    return rows;
}

bool MuscleGroupPriorityPage::female() const
{
    return questionnaire() && femaleFromAnswers(questionnaire()->answers());
}

void MuscleGroupPriorityPage::setPriority(const QString &key, double value)
{
    QuestionnaireAnswerMap *answers = questionnaire();
    const Json *stored = answers ? answers->get({m_mapKey}) : nullptr;
    if (!stored || !stored->is_object())
        return;
    answers->set({m_mapKey, key.toStdString()}, value);
}

ProgramPhysiqueGoalsPageV4State::ProgramPhysiqueGoalsPageV4State(QObject *parent)
    : MuscleGroupPriorityPage("muscleGroupPriorityRatio", physiqueMuscleGroups(), physiqueDefaults(), 1.0, parent)
{
}

} // namespace movara::muscle_group_selection_v4
