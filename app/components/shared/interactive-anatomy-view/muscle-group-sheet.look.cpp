#include "components/shared/interactive-anatomy-view/muscle-group-sheet.look.h"

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <QPromise>

#include <cmath>

namespace movara {

std::optional<long> muscleGroupWeightedSets(int64_t full, int64_t half)
{
    if (full <= 0 && half <= 0)
        return std::nullopt;
    return std::lround(static_cast<double>(full) + static_cast<double>(half) / 2.0);
}

QString muscleGroupDisplayName(const std::string &muscleGroup)
{
    const QString name = QString::fromStdString(muscleGroup);
    for (const auto &[stored, display] : currentTree().constants()->muscleGroups())
        if (stored == name)
            return display;
    return currentTree().statistics()->muscleGroupFallback();
}

QString muscleGroupTrainedSummary(int64_t primary, int64_t secondary)
{
    const auto sets = muscleGroupWeightedSets(primary, secondary);
    return sets ? QString::number(*sets) + QLatin1Char(' ') + currentTree().app()->programVolumePreview()->setsTrained()
                : QString();
}

QUrl trainedExercisePreviewUrl(const std::optional<std::string> &thumbnailAnimation)
{
    // The preset's address already names the animated form in place of its first still: read as it is, a
    // second "thumbnail.jpg" further on stays what it was. The placeholder ships with the App, so a row
    // never waits on the network for it.
    return QUrl(thumbnailAnimation ? QString::fromStdString(*thumbnailAnimation)
                                   : QStringLiteral("qrc:/assets/images/rings.JPG"));
}

QString muscleGroupStretchedSummary(int64_t primaryStretched, int64_t secondaryStretched)
{
    const auto sets = muscleGroupWeightedSets(primaryStretched, secondaryStretched);
    return sets ? QString::number(*sets) + QLatin1Char(' ') +
                      currentTree().app()->programVolumePreview()->setsStretchedSummary()
                : QString();
}

QString MuscleGroupSheetLook::sectionHeading(size_t kind, int64_t sets)
{
    const auto *texts = currentTree().app()->programVolumePreview();
    const QString kindTexts[4] = {texts->setPrimary(), texts->setSecondary(), texts->setsStretched(),
                                  texts->setsSecondaryStretched()};
    return QString::number(sets) + QLatin1Char(' ') + kindTexts[kind < 4 ? kind : 0];
}

MuscleGroupSheetHost::MuscleGroupSheetHost(QObject *parent) : QObject(parent) {}

MuscleGroupSheetHost::~MuscleGroupSheetHost()
{
    if (m_sheetPromise)
        m_sheetPromise->finish();
}

void MuscleGroupSheetHost::onSelect(const std::optional<std::string> &muscleGroup, anatomy::AnatomyViewState &state)
{
    state.setSelectedMuscleGroup(muscleGroup);
    state.notifyListeners();
    if (!muscleGroup)
        return;
    const auto clear = [&state] {
        state.setSelectedMuscleGroup(std::nullopt);
        state.notifyListeners();
    };
    // The state is the receiver: a state replaced while its sheet is open is not touched any more.
    whenDone(&state, showSelectedMuscleGroupBottomSheet(state), clear, [clear](const std::exception &) { clear(); });
}

QFuture<void> MuscleGroupSheetHost::showSelectedMuscleGroupBottomSheet(anatomy::AnatomyViewState &state)
{
    if (m_sheetPromise)
        m_sheetPromise->finish();
    m_sheetPromise = std::make_unique<QPromise<void>>();
    m_sheetPromise->start();
    QFuture<void> closed = m_sheetPromise->future();
    m_sheet = sheetLook(state.selectedMuscleGroup());
    emit sheetChanged();
    emit sheetRequested();
    return closed;
}

void MuscleGroupSheetHost::updateSheet(MuscleGroupSheetLook look)
{
    if (!m_sheetPromise)
        return;
    m_sheet = std::move(look);
    emit sheetChanged();
}

void MuscleGroupSheetHost::sheetClosed()
{
    if (!m_sheetPromise)
        return;
    std::unique_ptr<QPromise<void>> promise = std::move(m_sheetPromise);
    emit sheetChanged();
    promise->finish();
}

} // namespace movara
