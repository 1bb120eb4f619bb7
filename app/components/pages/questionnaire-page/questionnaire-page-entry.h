#pragma once

#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <string>

namespace movara {

/// What kind of view a questionnaire page is. Only question pages, info pages and the older single question
/// layout carry a page identifier; any other view raises no page events.
enum class QuestionnairePageKind { QuestionnaireInputPage, InfoPage, SingleQuestionPage, Other };

/// One page of a flow's page list: the view to show (a QML file of a questionnaire family), the values it
/// is made with beyond the flow's answer map and moves, and its page id.
struct QuestionnairePageEntry {
    QuestionnairePageKind kind = QuestionnairePageKind::Other;
    std::optional<std::string> id;
    QUrl source;
    QVariantMap properties;

    /// The name the flow's analytics events use for the page; none for a view of another kind.
    std::optional<std::string> pageIdentifier() const
    {
        return kind == QuestionnairePageKind::Other ? std::nullopt : id;
    }
};

} // namespace movara
