#include "components/content-cards/content-references.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace movara::contentcards {

namespace {

struct ReferencePattern {
    ReferenceKind kind;
    QRegularExpression pattern;
};

/// The four patterns in the order they are tried, compiled once for every text. The id is every character
/// up to the next closing bracket, line breaks and opening brackets included.
const std::array<ReferencePattern, 4> &contentReferencePatterns()
{
    static const std::array<ReferencePattern, 4> patterns{{
        {ReferenceKind::exercise, QRegularExpression(QStringLiteral("\\[exercise:([^\\]]+)\\]"))},
        {ReferenceKind::workout, QRegularExpression(QStringLiteral("\\[workout:([^\\]]+)\\]"))},
        {ReferenceKind::program, QRegularExpression(QStringLiteral("\\[program:([^\\]]+)\\]"))},
        {ReferenceKind::article, QRegularExpression(QStringLiteral("\\[article:([^\\]]+)\\]"))},
    }};
    return patterns;
}

struct FoundReference {
    qsizetype start = 0;
    qsizetype end = 0;
    ReferenceKind kind = ReferenceKind::exercise;
    QString id;
};

} // namespace

QString referenceKindWord(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::exercise:
        return QStringLiteral("exercise");
    case ReferenceKind::workout:
        return QStringLiteral("workout");
    case ReferenceKind::program:
        return QStringLiteral("program");
    case ReferenceKind::article:
        return QStringLiteral("article");
    }
    return {};
}

QString cleanLegacyArtifacts(const QString &text)
{
    QString cleaned = text;
    cleaned.replace(QStringLiteral("#-#*"), QStringLiteral("\n-"));
    cleaned.replace(QStringLiteral("###*"), QStringLiteral("\n#"));
    cleaned.replace(QStringLiteral("#!#*"), QStringLiteral("\n!"));
    return cleaned;
}

bool hasContentReferences(const QString &text)
{
    const auto &patterns = contentReferencePatterns();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&text](const ReferencePattern &p) { return p.pattern.match(text).hasMatch(); });
}

std::vector<ReferencePiece> contentReferencePieces(const QString &text)
{
    const QString cleaned = cleanLegacyArtifacts(text);
    std::vector<ReferencePiece> pieces;
    if (!hasContentReferences(cleaned)) {
        pieces.push_back({.type = ReferencePiece::Type::markdown, .text = cleaned});
        return pieces;
    }
    // Each pattern scans the whole text on its own, so a reference inside another one's id is found too.
    std::vector<FoundReference> found;
    for (const ReferencePattern &p : contentReferencePatterns()) {
        auto matches = p.pattern.globalMatch(cleaned);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            found.push_back({match.capturedStart(0), match.capturedEnd(0), p.kind, match.captured(1)});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundReference &a, const FoundReference &b) { return a.start < b.start; });
    qsizetype cursor = 0;
    for (const FoundReference &reference : found) {
        if (cursor < reference.start) {
            const QString run = cleaned.mid(cursor, reference.start - cursor).trimmed();
            if (!run.isEmpty())
                pieces.push_back({.type = ReferencePiece::Type::markdown, .text = run, .gapAfter = true});
        }
        pieces.push_back({.type = ReferencePiece::Type::reference, .kind = reference.kind, .text = reference.id,
                          .gapAfter = true});
        cursor = reference.end;
    }
    const QString rest = cursor < cleaned.size() ? cleaned.mid(cursor).trimmed() : QString();
    if (!rest.isEmpty())
        pieces.push_back({.type = ReferencePiece::Type::markdown, .text = rest});
    return pieces;
}

} // namespace movara::contentcards
