#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-specific-questions/program-equipment-followup.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/equipment-selection-page/equipment-selection.h"
#include "components/pages/equipment-selection-page/equipment-selection.page.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

namespace movara {

namespace {

using Names = std::vector<std::string>;

struct Category {
    const char *titleKey;
    Names items;
};

const std::vector<Category> &gymQuestions()
{
    static const std::vector<Category> categories = {
        {"availableWeights", {"Weight Plates", "Barbells", "Dumbbells", "Kettlebells", "Weighted Vest", "Weight Belt"}},
        {"availableBarsRacksBenches",
         {"Pull Up Bar", "Dip Bar", "Low Pull Up Bar", "Flat Bench", "Adjustable Bench", "Squat Rack"}},
        {"availableCalisthenicsEquipment",
         {"Gymnastic Rings", "Bands", "High Parallettes", "Low Parallettes", "Box / Bench / Step / Chair / etc.",
          "Ledge (for Nordic Curls)"}},
        {"availableCables", {"Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Crossover Cable"}},
        {"availableMachines",
         {"Leg Press", "Smith Machine", "Leg Curl", "Leg Extension", "Chest Fly Machine", "Reverse Fly Machine"}},
    };
    return categories;
}

const std::vector<Category> &calisthenicsQuestions()
{
    static const std::vector<Category> categories = {
        {"availableCalisthenicsEquipmentSelection",
         {"Pull Up Bar", "Dip Bar", "Low Pull Up Bar", "Gymnastic Rings", "Bands", "High Parallettes", "Low Parallettes",
          "Box / Bench / Step / Chair / etc.", "Ledge (for Nordic Curls)"}},
        {"calisthenicsWeights",
         {"Weight Plates", "Dumbbells", "Kettlebells", "Barbells", "Weight Belt", "Weighted Vest", "Flat Bench"}},
    };
    return categories;
}

struct HouseholdQuestion {
    /// Our own drawing of the item: the catalogue's photographs of these items are not part of this build.
    const char *picture;
    const char *questionKey;
    const char *explanationKey;
    /// The equipment name a "Yes" adds; none for the stick, which is stored as its own answer.
    const char *equipment;
};

const std::array<HouseholdQuestion, 4> &householdItems()
{
    static const std::array<HouseholdQuestion, 4> questions = {{
        {"qrc:/assets/images/equipment/household-platform.svg", "platform", "platformSubtitle",
         "Box / Bench / Step / Chair / etc."},
        {"qrc:/assets/images/equipment/household-chair.svg", "chairDips", "chairDipsSubtitle", "Chairs"},
        {"qrc:/assets/images/equipment/household-desk.svg", "desk", "deskSubtitle", "Desk"},
        {"qrc:/assets/images/equipment/household-stick.svg", "stick", "stickSubtitle", nullptr},
    }};
    return questions;
}

QString noEquipmentText(const char *key)
{
    return QString::fromStdString(services::text(std::string("questionnaire.equipment.noEquipment.") + key));
}

} // namespace

ProgramEquipmentFollowupPageState::ProgramEquipmentFollowupPageState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        takeQuestionSet();
        if (QuestionnaireAnswerMap *map = questionnaire())
            connect(map, &QuestionnaireAnswerMap::changed, this, &ProgramEquipmentFollowupPageState::selectionChanged,
                    Qt::UniqueConnection);
        emit selectionChanged();
    });
}

ProgramEquipmentFollowupPageState::~ProgramEquipmentFollowupPageState() = default;

void ProgramEquipmentFollowupPageState::takeQuestionSet()
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || m_questionSetTaken)
        return;
    // An older bare list would be read as no answer, and written into as if it were a map. Nothing else is
    // written before an answer: a missing "equipment" takes no answers here, as on every build.
    if (const Json *equipment = map->get({"equipment"}); equipment && equipment->is_array())
        map->edit([](Json &answers) { equipment_questions::normaliseEquipment(answers); });
    m_questionSetTaken = true;
    switch (equipment_questions::questionSetFor(questionnaire::getSelectedEquipmentPreset(map->answers()))) {
    case equipment_questions::EquipmentQuestionSet::gym: m_questionSet = QuestionSet::Gym; break;
    case equipment_questions::EquipmentQuestionSet::calisthenics: m_questionSet = QuestionSet::Calisthenics; break;
    case equipment_questions::EquipmentQuestionSet::household: m_questionSet = QuestionSet::Household; break;
    }
}

std::vector<std::string> ProgramEquipmentFollowupPageState::selectedEquipment() const
{
    Names names;
    const Json *list = questionnaire() ? questionnaire()->get({"equipment", "equipment"}) : nullptr;
    if (list && list->is_array())
        for (const Json &name : *list)
            if (name.is_string())
                names.push_back(name.get<std::string>());
    return names;
}

QVariantList ProgramEquipmentFollowupPageState::categories() const
{
    if (m_questionSet == QuestionSet::Household)
        return {};
    const Names selection = selectedEquipment();
    QVariantList cards;
    for (const Category &category :
         m_questionSet == QuestionSet::Gym ? gymQuestions() : calisthenicsQuestions()) {
        const QString title = QString::fromStdString(
            services::text(std::string("questionnaire.equipment.equipmentSelection.") + category.titleKey));
        cards.append(equipment_selection::equipmentCategorieCard(title, category.items, {}, selection));
    }
    return cards;
}

QVariantList ProgramEquipmentFollowupPageState::householdQuestions() const
{
    if (m_questionSet != QuestionSet::Household)
        return {};
    const Names selection = selectedEquipment();
    const Json *stick = questionnaire() ? questionnaire()->get({"equipment", "hasStick"}) : nullptr;
    QVariantList rows;
    for (const HouseholdQuestion &item : householdItems()) {
        int selected = -1;
        if (item.equipment)
            selected = std::find(selection.begin(), selection.end(), item.equipment) != selection.end() ? 1 : 0;
        else if (stick && stick->is_number_integer())
            selected = stick->get<int>();
        rows.append(QVariantMap{{"picture", QString::fromLatin1(item.picture)},
                                {"question", noEquipmentText(item.questionKey)},
                                {"explanation", noEquipmentText(item.explanationKey)},
                                {"selectedIndex", selected}});
    }
    return rows;
}

QStringList ProgramEquipmentFollowupPageState::options() const
{
    return {QString::fromStdString(services::text("questionnaire.no")),
            QString::fromStdString(services::text("questionnaire.yes"))};
}

void ProgramEquipmentFollowupPageState::onEquipmentChanged(const QString &name)
{
    if (QuestionnaireAnswerMap *map = questionnaire())
        map->edit([&name](Json &answers) { equipment_questions::toggleFollowupEquipment(answers, name.toStdString()); });
}

void ProgramEquipmentFollowupPageState::answerHouseholdQuestion(int question, int option)
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || question < 0 || size_t(question) >= householdItems().size() || option < 0 || option > 1)
        return;
    const HouseholdQuestion &item = householdItems()[size_t(question)];
    if (!item.equipment) {
        map->edit([option](Json &answers) { equipment_questions::setHasStick(answers, option); });
        return;
    }
    const Names selection = selectedEquipment();
    const bool holds = std::find(selection.begin(), selection.end(), item.equipment) != selection.end();
    // The option already marked changes nothing.
    if ((option == 1) != holds)
        onEquipmentChanged(QString::fromLatin1(item.equipment));
}

void ProgramEquipmentFollowupPageState::viewAllEquipmentOptions()
{
    if (m_allEquipment)
        return;
    EquipmentSelectionPageViewModel::Services services;
    services.close = [this](std::optional<Names> answer) {
        if (answer)
            if (QuestionnaireAnswerMap *map = questionnaire())
                if (map->get({"equipment"}))
                    map->set({"equipment", "equipment"}, Json(*answer));
        m_allEquipment->deleteLater();
        m_allEquipment = nullptr;
        emit allEquipmentChanged();
    };
    // Without a save button the page answers its list whenever it is left, so it never asks.
    m_allEquipment = new EquipmentSelectionPageViewModel(selectedEquipment(), false, MovaraAppId::MOVARA,
                                                         std::move(services), this);
    emit allEquipmentChanged();
}

EquipmentSelectionPageViewModel *ProgramEquipmentFollowupPageState::allEquipment() const
{
    return m_allEquipment;
}

} // namespace movara
