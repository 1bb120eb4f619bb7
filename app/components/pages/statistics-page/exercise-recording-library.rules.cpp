#include "components/pages/statistics-page/exercise-recording-library.rules.h"

#include "i18n/translations.generated.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace movara::statistics {

std::vector<RecordedSet> recordedSets(const std::vector<std::shared_ptr<BaseExerciseWorkout>> &entries,
                                      const std::function<bool(const FileAttachment::LocalFile &)> &fileExists)
{
    std::vector<RecordedSet> sets;
    for (const auto &entry : entries) {
        if (!entry)
            continue;
        for (size_t i = 0; i < entry->sets.size(); ++i) {
            const ExerciseSet &set = entry->sets[i];
            if (!set.hasVideoAttached())
                continue;
            // A recording deleted before it was uploaded is not shown; one whose local copy went with its
            // upload plays from its address.
            if (const std::optional<FileAttachment::LocalFile> local = set.localVideoPath();
                local && !set.attachment->hasUploadedFile() && (!fileExists || !fileExists(*local)))
                continue;
            sets.push_back({entry, i});
        }
    }
    return sets;
}

int recordingGridColumns(double screenWidth)
{
    const double cell = screenWidth < kRecordingGridSmallScreen ? 160 : 420;
    return std::max(1, int(std::floor(screenWidth / cell)));
}

int shownRecordingCount(int cards, int columns, bool isPreview)
{
    return isPreview ? std::min(cards, 2 * columns) : cards;
}

QVariantList recordingChips(const ExerciseSet &set, const BaseExerciseWorkout &entry,
                            const std::optional<std::string> &signedInUid, bool isCoachingPlatform)
{
    const auto *texts = Texts::instance().app()->exerciseRecordingLibraryPage();
    QVariantList chips;
    const auto add = [&chips](const QString &text, const char *style) {
        chips.append(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("style"), QString::fromLatin1(style)}});
    };
    const bool closed = set.submissionClosed.value_or(false);
    const bool isOwner = signedInUid && entry.createdBy && *entry.createdBy == *signedInUid;
    const size_t mistakes = set.classifiedMistakes ? set.classifiedMistakes->size() : 0;
    if (closed && !set.feedbackSeenAt && isOwner)
        add(texts->newFeedback(), "accent");
    if (mistakes > 0)
        add(texts->mistakesCount(QString::number(mistakes)), "neutral");
    if (mistakes == 0 && isCoachingPlatform)
        add(closed ? texts->closed() : texts->open(), closed ? "neutral" : "accent");
    if (!isCoachingPlatform && set.reviewRequestedAt && !closed)
        add(texts->inReview(), "neutral");
    if (!isCoachingPlatform && closed && set.feedbackSeenAt && isOwner)
        add(texts->reviewed(), "success");
    return chips;
}

QString recordingRepsText(const ExerciseSet &set, BaseExerciseWorkout &entry)
{
    const QString reps = set.reps ? QString::number(int64_t(std::trunc(*set.reps))) : QStringLiteral("-");
    return reps + u' ' + QString::fromStdString(entry.getPreset().getMetric());
}

} // namespace movara::statistics
