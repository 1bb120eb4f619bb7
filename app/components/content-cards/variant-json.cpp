#include "components/content-cards/variant-json.h"

#include <QJsonDocument>

namespace movara {

Json jsonOfVariant(const QVariant &value)
{
    // Wrapped in a list: a document holds only an array or an object at its top.
    const QByteArray bytes = QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact);
    const Json list = Json::parse(bytes.toStdString(), nullptr, false);
    return list.is_array() && !list.empty() ? list.front() : Json();
}

QVariant variantOfJson(const Json &json)
{
    // Wrapped in a list for the same reason.
    const QVariantList list = QJsonDocument::fromJson(QByteArray::fromStdString(Json::array({json}).dump())).toVariant().toList();
    return list.isEmpty() ? QVariant() : list.front();
}

} // namespace movara
