#include "components/shared/exercises/common-mistakes-list.state.h"

#include "models/services/model-services.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace movara {

CommonMistakeLook CommonMistakeLook::of(const CommonMistake &mistake)
{
    const auto text = [](const std::optional<std::string> &value) { return QString::fromStdString(value.value_or("")); };
    return CommonMistakeLook{
        .title = mistake.title ? QString::fromStdString(*mistake.title) : QStringLiteral("Unknown Mistake"),
        .audio = text(mistake.audio),
        .imageStoragePath = text(mistake.annotatedImageStoragePath),
        .description = text(mistake.description),
        .solution = text(mistake.solution),
    };
}

void CommonMistakesListState::setMistakes(const QVariantList &mistakes)
{
    std::vector<CommonMistake> read;
    for (const QVariant &entry : mistakes) {
        try {
            const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(entry.toMap())).toJson();
            read.push_back(CommonMistake::fromJson(Json::parse(json.toStdString())));
        } catch (const std::exception &e) {
            services::logWarning(std::string("Common mistake left out: ") + e.what());
        }
    }
    m_mistakes = mistakes;
    showCards(read);
}

void CommonMistakesListState::setMistakes(const std::vector<CommonMistake> &mistakes)
{
    m_mistakes.clear();
    for (const CommonMistake &mistake : mistakes)
        m_mistakes.append(QJsonDocument::fromJson(QByteArray::fromStdString(mistake.toJson().dump())).object().toVariantMap());
    showCards(mistakes);
}

void CommonMistakesListState::showCards(const std::vector<CommonMistake> &mistakes)
{
    m_cards.clear();
    for (const CommonMistake &mistake : mistakes)
        m_cards.push_back(CommonMistakeLook::of(mistake));
    emit cardsChanged();
}

QVariantList CommonMistakesListState::cards() const
{
    QVariantList list;
    for (const CommonMistakeLook &card : m_cards)
        list.append(QVariant::fromValue(card));
    return list;
}

void CommonMistakesListState::toggle(int index)
{
    m_openIndex = index == m_openIndex ? -1 : index;
    emit openIndexChanged();
}

} // namespace movara
