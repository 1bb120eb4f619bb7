#include "components/pages/ai-assistant-page/ai-assistant-rules.h"

#include "components/content-cards/content-references.h"
#include "i18n/translations.generated.h"

#include <QStringList>

#include <cmath>

namespace movara::ai_assistant {

namespace {

double secondsBetween(TimePoint now, const std::optional<TimePoint> &from)
{
    // A time not known yet counts as no time at all.
    return from ? std::chrono::duration<double>(now - *from).count() : 0;
}

} // namespace

bool assistantSwitchAdmits(const std::optional<std::string> &value, bool isSignedIn, bool isCoach)
{
    if (!value || !isSignedIn)
        return false;
    if (*value == "user")
        return true;
    return *value == "coach" && isCoach;
}

bool mayChangeReferencedItem(const std::optional<std::string> &creator, const std::optional<std::string> &organization,
                             const std::optional<std::string> &uid, const std::optional<std::string> &userOrganization,
                             bool isCoach)
{
    const auto named = [](const std::optional<std::string> &id) { return id && !id->empty(); };
    if (named(uid) && creator == uid)
        return true;
    return isCoach && named(userOrganization) && organization == userOrganization;
}

std::string assistantSwitchKey(const std::string &instanceId)
{
    if (instanceId == "workout-assistant")
        return "allow_workout_assistant";
    if (instanceId == "routine-assistant")
        return "allow_routine_ai_assistant";
    if (instanceId == "program-assistant")
        return "allow_personal_program_assistant";
    return "allow_ai_assistant";
}

ProgressLine progressLine(const std::optional<std::string> &progressText, TimePoint now,
                          const std::optional<TimePoint> &requestStartedAt, const std::optional<TimePoint> &statusUpdatedAt)
{
    ProgressLine line;
    line.text = progressText ? QString::fromStdString(*progressText) : Texts::instance().app()->aiAssistant()->thinking();
    const double sinceProgress = secondsBetween(now, statusUpdatedAt);
    const double total = secondsBetween(now, requestStartedAt);
    line.sinceProgress = QStringLiteral("  %1s").arg(std::llround(sinceProgress));
    if (std::abs(total - sinceProgress) > 0.5)
        line.total = QStringLiteral(" (%1s)").arg(std::llround(total));
    return line;
}

QString durationText(int64_t durationMs)
{
    return QString::number(double(durationMs) / 1000.0, 'f', 1) + u's';
}

ContentTypeLook contentTypeLook(ContentType type)
{
    // Decided by the last piece of the type's text form, as the chips have always been.
    const QString name = QString::fromStdString(contentTypeText(type)).split(u'.').last();
    if (name == u"routine")
        return {QStringLiteral("fitness_center"), QColor(0x21, 0x96, 0xF3)};
    if (name == u"program")
        return {QStringLiteral("today"), QColor(0x4C, 0xAF, 0x50)};
    if (name == u"user")
        return {QStringLiteral("person"), QColor(0x9C, 0x27, 0xB0)};
    if (name == u"preset")
        return {QStringLiteral("sports_gymnastics"), QColor(0xFF, 0x98, 0x00)};
    return {QStringLiteral("sell"), QColor(0x9E, 0x9E, 0x9E)};
}

std::vector<BubblePiece> bubblePieces(const QString &text, const ExerciseIdMapping &mapExercise)
{
    std::vector<BubblePiece> pieces;
    if (!contentcards::hasContentReferences(text)) {
        pieces.push_back(BubblePiece{false, {}, text, false});
        return pieces;
    }
    for (const contentcards::ReferencePiece &piece : contentcards::contentReferencePieces(text)) {
        BubblePiece made{piece.type == contentcards::ReferencePiece::Type::reference, {}, piece.text, piece.gapAfter};
        if (made.isReference) {
            made.kind = contentcards::referenceKindWord(piece.kind);
            if (piece.kind == contentcards::ReferenceKind::exercise && mapExercise)
                if (const auto preset = mapExercise(piece.text.toStdString()))
                    made.text = QString::fromStdString(*preset);
        }
        pieces.push_back(std::move(made));
    }
    return pieces;
}

} // namespace movara::ai_assistant
