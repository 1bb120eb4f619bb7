#pragma once

#include <QString>

#include <vector>

namespace movara::contentcards {

/// The kinds of content a Markdown text can reference as "[kind:id]".
enum class ReferenceKind { exercise, workout, program, article };

/// One piece of a text with content references: a run of Markdown, or the card of one reference; each but a
/// closing run is followed by an 8-pixel gap.
struct ReferencePiece {
    enum class Type { markdown, reference };
    Type type = Type::markdown;
    ReferenceKind kind = ReferenceKind::exercise;
    /// The Markdown of a run, or the reference's id exactly as written.
    QString text;
    bool gapAfter = false;
    bool operator==(const ReferencePiece &) const = default;
};

/// The kind word as written in a reference ("exercise", ...).
QString referenceKindWord(ReferenceKind kind);

/// Stored texts carry three legacy markers for a line that starts with a list item ("#-#*"), a heading
/// ("###*") or an image ("#!#*"); each becomes a line break and that line's first character.
QString cleanLegacyArtifacts(const QString &text);

/// Whether any of the four reference forms occurs in the text.
bool hasContentReferences(const QString &text);

/// The cleaned text as its pieces in order: one run without references; else the runs between the
/// references (trimmed, empty ones left out) and every reference's card, overlapping ones included.
std::vector<ReferencePiece> contentReferencePieces(const QString &text);

} // namespace movara::contentcards
