#include "components/pages/personal-program-questionnaire-page/questionnaire-list-answer.page.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

QuestionnaireListAnswerPage::QuestionnaireListAnswerPage(QString listPath, Choice choice, QObject *parent)
    : QuestionnaireInputPage(parent), m_listPath(std::move(listPath)), m_choice(choice)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (QuestionnaireAnswerMap *map = questionnaire())
            connect(map, &QuestionnaireAnswerMap::changed, this, &QuestionnaireListAnswerPage::selectionChanged,
                    Qt::UniqueConnection);
        emit selectionChanged();
    });
}

std::vector<std::string> QuestionnaireListAnswerPage::selected() const
{
    std::vector<std::string> values;
    const Json *list = questionnaire() ? questionnaire()->get(QuestionnaireAnswerMap::path(m_listPath)) : nullptr;
    if (!list || !list->is_array())
        return values;
    for (const Json &entry : *list)
        if (entry.is_string())
            values.push_back(entry.get<std::string>());
    return values;
}

bool QuestionnaireListAnswerPage::isAnswered() const
{
    if (m_choice == Choice::Optional)
        return true;
    const Json *list = questionnaire() ? questionnaire()->get(QuestionnaireAnswerMap::path(m_listPath)) : nullptr;
    return list && list->is_array() && !list->empty();
}

QStringList QuestionnaireListAnswerPage::selectedKeys() const
{
    QStringList keys;
    for (const std::string &value : selected())
        keys.append(QString::fromStdString(value));
    return keys;
}

void QuestionnaireListAnswerPage::selectValue(const QString &value)
{
    if (QuestionnaireAnswerMap *map = questionnaire())
        map->toggle(QuestionnaireAnswerMap::path(m_listPath), Json(value.toStdString()));
}

} // namespace movara
