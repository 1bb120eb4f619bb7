#pragma once

#include "models/info-item.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// One information block as its card shows it: which of media, body, questions and equipment it has, and
/// the texts ready to show. Pages make it from their InfoItem record.
class InfoItemView {
    Q_GADGET
    QML_VALUE_TYPE(infoItemView)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool hasMedia MEMBER hasMedia CONSTANT)
    Q_PROPERTY(QString mediaUrl MEMBER mediaUrl CONSTANT)
    Q_PROPERTY(QString mediaType MEMBER mediaType CONSTANT)
    Q_PROPERTY(bool hasBody MEMBER hasBody CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(qreal mediaGap MEMBER mediaGap CONSTANT)
    /// [{question, answer}]
    Q_PROPERTY(QVariantList faqs MEMBER faqs CONSTANT)
    /// [{name, description}]
    Q_PROPERTY(QVariantList equipments MEMBER equipments CONSTANT)
public:
    static InfoItemView from(const InfoItem &item);
    /// The same from the record's JSON form, for views and previews that hold JSON.
    static InfoItemView fromJson(const QVariantMap &json);

    QString title;
    bool hasMedia = false;
    QString mediaUrl;
    QString mediaType;
    bool hasBody = false;
    /// Markdown as written; the Markdown view shows raw HTML in it as text.
    QString body;
    qreal mediaGap = 0;
    QVariantList faqs;
    QVariantList equipments;
};

} // namespace movara
