#include "components/shared/cards/info-item-view.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace movara {

InfoItemView InfoItemView::from(const InfoItem &item)
{
    InfoItemView view;
    view.title = item.title && !item.title->empty() ? QString::fromStdString(*item.title) : QStringLiteral("-");
    const std::string url = item.mediaUrl.value_or("");
    const std::string type = item.mediaType.value_or("");
    view.hasMedia = !url.empty() && !type.empty();
    view.mediaUrl = QString::fromStdString(url);
    view.mediaType = QString::fromStdString(type);
    view.hasBody = item.body && !item.body->empty();
    if (view.hasBody)
        view.body = QString::fromStdString(*item.body);
    view.mediaGap = view.hasMedia && view.hasBody ? 16 : 0;
    for (const ProgramFaqItem &faq : item.faqs.value_or(std::vector<ProgramFaqItem>{}))
        view.faqs.append(QVariantMap{{"question", QString::fromStdString(faq.question)},
                                     {"answer", QString::fromStdString(faq.answer)}});
    for (const ProgramEquipmentItem &equipment : item.equipments.value_or(std::vector<ProgramEquipmentItem>{}))
        view.equipments.append(QVariantMap{{"name", QString::fromStdString(equipment.name.value_or(""))},
                                           {"description", QString::fromStdString(equipment.description.value_or(""))},
                                           {"productImageUrl", QString::fromStdString(equipment.productImageUrl.value_or(""))},
                                           {"productUrl", QString::fromStdString(equipment.productUrl.value_or(""))},
                                           {"productCta", QString::fromStdString(equipment.productCta.value_or(""))}});
    return view;
}

InfoItemView InfoItemView::fromJson(const QVariantMap &json)
{
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Compact);
    return from(InfoItem::fromJson(Json::parse(text.toStdString())));
}

} // namespace movara
