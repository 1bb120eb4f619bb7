#include "assessment-form.list-model.h"

#include "assessment-answers.h"
#include "assessment-form-use.h"
#include "components/pages/equipment-selection-page/equipment-selection.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"

#include <utility>

namespace movara::assessments {
namespace {

QString textOf(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

std::vector<std::string> equipmentOf(const Json &question)
{
    std::vector<std::string> list;
    if (question.contains("equipment") && question["equipment"].is_array())
        for (const Json &entry : question["equipment"])
            if (entry.is_string())
                list.push_back(entry.get<std::string>());
    return list;
}

QVariantList optionRows(const Json &question)
{
    QVariantList rows;
    const auto options = question.find("options");
    if (options == question.end() || !options->is_array())
        return rows;
    const std::string type = question.value("type", std::string());
    const auto choice = radioChoice(question);
    int position = 0;
    for (const Json &option : *options) {
        const QString label = option.is_object() ? textOf(option, "label") : QString();
        const bool chosen = type == "radio" ? choice == position : isTicked(question, label.toStdString());
        rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("chosen"), chosen}});
        ++position;
    }
    return rows;
}

} // namespace

AssessmentFormModel::AssessmentFormModel(Json form, bool readOnly, QObject *parent)
    : QAbstractListModel(parent), m_form(std::move(form)), m_readOnly(readOnly)
{
    if (m_form.is_object() && m_form.contains("form") && m_form["form"].is_array()) {
        Json &questions = m_form["form"];
        for (size_t index = 0; index < questions.size(); ++index) {
            if (!questions[index].is_object())
                continue;
            prepareAnswer(questions[index]);
            m_rows.push_back(index);
        }
    }
}

int AssessmentFormModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QString AssessmentFormModel::emptyText() const { return Texts::instance().assessments()->noQuestionsAdded(); }

const Json *AssessmentFormModel::question(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    return &m_form["form"][m_rows[size_t(row)]];
}

Json *AssessmentFormModel::question(int row)
{
    return const_cast<Json *>(std::as_const(*this).question(row));
}

QVariant AssessmentFormModel::data(const QModelIndex &index, int role) const
{
    const Json *q = question(index.row());
    if (!q)
        return {};
    const std::string type = q->value("type", std::string());
    switch (role) {
    case HeadingRole: return questionHeading(index.row() + 1, *q);
    case ExplanationRole: return questionExplanation(*q);
    case TypeRole:
        return type == "text" || type == "radio" || type == "checkbox" || type == "equipment" ? QString::fromStdString(type)
                                                                                               : QStringLiteral("unknown");
    case TextValueRole: return textOf(*q, "value");
    case HintRole: {
        const QString hint = textOf(*q, "hint");
        return hint.isEmpty() ? Texts::instance().assessments()->yourAnswer() : hint;
    }
    case OptionsRole: return optionRows(*q);
    case HasOtherRole: return q->value("hasOtherOption", Json(false)).is_boolean() && q->value("hasOtherOption", false);
    case OtherChosenRole:
        return type == "radio" ? radioChoice(*q) == kOtherPosition : isTicked(*q, kOtherMarker);
    case OtherValueRole: return textOf(*q, "otherValue");
    case EquipmentRole: {
        QVariantList cards;
        const std::vector<std::string> selection = equipmentOf(*q);
        for (const EquipmentBlock &block : equipmentBlocks())
            cards.append(equipment_selection::equipmentCategorieCard(QString::fromStdString(services::text(block.titleKey)),
                                                                     block.values, {}, selection, {}));
        return cards;
    }
    default: return {};
    }
}

QHash<int, QByteArray> AssessmentFormModel::roleNames() const
{
    return {{HeadingRole, "heading"},         {ExplanationRole, "explanation"}, {TypeRole, "type"},
            {TextValueRole, "textValue"},     {HintRole, "hint"},               {OptionsRole, "options"},
            {HasOtherRole, "hasOther"},       {OtherChosenRole, "otherChosen"}, {OtherValueRole, "otherValue"},
            {EquipmentRole, "equipment"}};
}

bool AssessmentFormModel::canAnswer(int row) const { return !m_readOnly && question(row); }

void AssessmentFormModel::announce(int row, const QList<int> &roles)
{
    emit dataChanged(index(row), index(row), roles);
    emit formChanged();
}

void AssessmentFormModel::setText(int row, const QString &text)
{
    if (!canAnswer(row))
        return;
    setTextAnswer(*question(row), text.toStdString());
    // The field holds the text already: telling it again would move its caret.
    emit formChanged();
}

void AssessmentFormModel::chooseRadio(int row, int position)
{
    if (!canAnswer(row))
        return;
    assessments::chooseRadio(*question(row), position);
    announce(row, {OptionsRole, OtherChosenRole});
}

void AssessmentFormModel::toggleCheckbox(int row, int option)
{
    if (!canAnswer(row))
        return;
    const QVariantList options = optionRows(*question(row));
    if (option < 0 || option >= options.size())
        return;
    assessments::toggleCheckbox(*question(row), options[option].toMap().value(QStringLiteral("label")).toString().toStdString());
    announce(row, {OptionsRole});
}

void AssessmentFormModel::toggleOther(int row)
{
    if (!canAnswer(row))
        return;
    toggleCheckboxOther(*question(row));
    announce(row, {OtherChosenRole, OtherValueRole});
}

void AssessmentFormModel::setOtherValue(int row, const QString &text)
{
    if (!canAnswer(row))
        return;
    assessments::setOtherValue(*question(row), text.toStdString());
    emit formChanged();
}

void AssessmentFormModel::toggleEquipment(int row, const QString &value)
{
    if (!question(row))
        return;
    assessments::toggleEquipment(*question(row), value.toStdString());
    announce(row, {EquipmentRole});
}

} // namespace movara::assessments
