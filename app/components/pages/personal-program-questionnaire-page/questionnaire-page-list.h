#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/services/model-services.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The few builders every program questionnaire's page list is written with.
namespace movara::questionnaire_page_list {

/// A page of this module by its file under the module's folder.
inline QUrl pageSource(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/%1").arg(QLatin1String(file)));
}

inline QuestionnairePageEntry pageEntry(QuestionnairePageKind kind, std::optional<std::string> id, const char *file,
                                        QVariantMap properties = {})
{
    return QuestionnairePageEntry{.kind = kind, .id = std::move(id), .source = pageSource(file), .properties = std::move(properties)};
}

inline QuestionnairePageEntry inputPageEntry(const char *id, const char *file, QVariantMap properties = {})
{
    return pageEntry(QuestionnairePageKind::QuestionnaireInputPage, id, file, std::move(properties));
}

inline void appendPages(std::vector<QuestionnairePageEntry> &pages, std::vector<QuestionnairePageEntry> more)
{
    pages.insert(pages.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

inline QString pageText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace movara::questionnaire_page_list
