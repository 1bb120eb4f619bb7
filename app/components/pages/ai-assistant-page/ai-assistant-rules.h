#pragma once

#include "utils/content-search/taggable-content.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara::ai_assistant {

/// Whether a switch of an assistant ("user", "coach" or "none") admits the signed-in user: "user" every
/// signed-in user, "coach" coaches only, anything else nobody.
bool assistantSwitchAdmits(const std::optional<std::string> &value, bool isSignedIn, bool isCoach);
/// Whether the signed-in user may edit or delete an item an answer refers to: one they made, or as a coach
/// one of their organisation's. The shipped catalogue's items are neither, and the back end refuses them.
bool mayChangeReferencedItem(const std::optional<std::string> &creator, const std::optional<std::string> &organization,
                             const std::optional<std::string> &uid, const std::optional<std::string> &userOrganization,
                             bool isCoach);
/// The remote switch that turns an instance's assistant on or off.
std::string assistantSwitchKey(const std::string &instanceId);

/// The progress line under a running request: the latest progress text (or "Thinking..."), the seconds since
/// it came, and the seconds since the send when they differ by more than half a second.
struct ProgressLine {
    QString text;
    QString sinceProgress;
    QString total;
    bool operator==(const ProgressLine &) const = default;
};
using TimePoint = std::chrono::system_clock::time_point;
ProgressLine progressLine(const std::optional<std::string> &progressText, TimePoint now,
                          const std::optional<TimePoint> &requestStartedAt, const std::optional<TimePoint> &statusUpdatedAt);

/// An answer's time in seconds with one decimal: "12.3s".
QString durationText(int64_t durationMs);

/// The icon and colour of tagged content by the name of its type: routine, program, user, preset, else a tag.
struct ContentTypeLook {
    QString icon;
    QColor color;
};
ContentTypeLook contentTypeLook(ContentType type);

/// One block of a message: a run of text, or the card of one reference.
struct BubblePiece {
    bool isReference = false;
    /// "exercise", "workout", "program" or "article" for a reference.
    QString kind;
    /// The run's text, or the id to look up (an exercise's already mapped to its preset).
    QString text;
    bool gapAfter = false;
    bool operator==(const BubblePiece &) const = default;
};
/// The exercise id as the preset to look up: a running workout's base exercise of that id gives its preset.
using ExerciseIdMapping = std::function<std::optional<std::string>(const std::string &exerciseId)>;
/// The message's blocks in text order: one run without references; else the trimmed runs around the
/// references (empty ones left out) and every reference's card.
std::vector<BubblePiece> bubblePieces(const QString &text, const ExerciseIdMapping &mapExercise);

} // namespace movara::ai_assistant
