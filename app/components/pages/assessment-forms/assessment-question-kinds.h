#pragma once

#include <QString>
#include <QVariantList>

namespace movara::assessments {

/// The label, Material icon and add-menu description of a question kind; any unknown kind is "Unknown Type".
struct QuestionKind {
    QString type;
    QString label;
    QString icon;
    QString description;
};
QuestionKind questionKind(const QString &type);
/// The kinds of the "Add Question" menu, in its order, as maps of the fields above.
QVariantList addableQuestionKinds();

} // namespace movara::assessments
