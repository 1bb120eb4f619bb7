#include "assessment-question-kinds.h"

#include "i18n/translations.generated.h"

#include <QVariantMap>

namespace movara::assessments {
namespace {

const QStringList kAddableTypes = {QStringLiteral("text"), QStringLiteral("radio"), QStringLiteral("checkbox"),
                                   QStringLiteral("equipment")};

} // namespace

QuestionKind questionKind(const QString &type)
{
    auto *t = Texts::instance().assessments()->kinds();
    if (type == QLatin1String("text"))
        return {type, t->text(), QStringLiteral("short_text"), t->textDescription()};
    if (type == QLatin1String("radio"))
        return {type, t->radio(), QStringLiteral("radio_button_checked"), t->radioDescription()};
    if (type == QLatin1String("checkbox"))
        return {type, t->checkbox(), QStringLiteral("check_box"), t->checkboxDescription()};
    if (type == QLatin1String("equipment"))
        return {type, t->equipment(), QStringLiteral("fitness_center"), t->equipmentDescription()};
    return {type, t->unknown(), QStringLiteral("help_outline"), QString()};
}

QVariantList addableQuestionKinds()
{
    QVariantList kinds;
    for (const QString &type : kAddableTypes) {
        const QuestionKind kind = questionKind(type);
        kinds.append(QVariantMap{{QStringLiteral("type"), kind.type},
                                 {QStringLiteral("label"), kind.label},
                                 {QStringLiteral("icon"), kind.icon},
                                 {QStringLiteral("description"), kind.description}});
    }
    return kinds;
}

} // namespace movara::assessments
