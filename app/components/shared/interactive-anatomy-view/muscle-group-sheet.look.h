#pragma once

#include "components/shared/exercises/exercise-handle.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

template <typename T>
class QPromise;

namespace movara {

/// The name of a muscle group in the current language, else the fallback text.
QString muscleGroupDisplayName(const std::string &muscleGroup);

/// The full sets plus half the others, halves rounded away from zero; none when neither count is above 0.
std::optional<long> muscleGroupWeightedSets(int64_t full, int64_t half);

/// "5 sets trained" for the primary sets plus half the secondary ones, halves rounded away from zero; empty
/// when neither count is above 0. The stretched summary reads the same with its own text.
QString muscleGroupTrainedSummary(int64_t primary, int64_t secondary);
QString muscleGroupStretchedSummary(int64_t primaryStretched, int64_t secondaryStretched);

/// The picture of an exercise row: the preset's animated thumbnail (`ExercisePreset::thumbnailAnimation`,
/// whose first "thumbnail.jpg" reads "preview.webp"), or a local placeholder for a preset without one.
QUrl trainedExercisePreviewUrl(const std::optional<std::string> &thumbnailAnimation);

/// One exercise row of a muscle-group sheet.
class TrainedExerciseLook {
    Q_GADGET
    QML_VALUE_TYPE(trainedExerciseLook)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// "3 sets".
    Q_PROPERTY(QString setsText MEMBER setsText CONSTANT)
    Q_PROPERTY(QUrl previewUrl MEMBER previewUrl CONSTANT)
    Q_PROPERTY(bool hasTutor MEMBER hasTutor CONSTANT)
    Q_PROPERTY(movara::ExerciseHandle exercise MEMBER exercise CONSTANT)
public:
    QString name;
    QString setsText;
    QUrl previewUrl;
    bool hasTutor = false;
    ExerciseHandle exercise;

    bool operator==(const TrainedExerciseLook &) const = default;
};

/// One kind's section of a muscle-group sheet.
class MuscleGroupSheetSectionLook {
    Q_GADGET
    QML_VALUE_TYPE(muscleGroupSheetSectionLook)
    /// "3 Sets Primary Volume".
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    /// TrainedExerciseLook values.
    Q_PROPERTY(QVariantList exercises MEMBER exercises CONSTANT)
public:
    QString heading;
    QVariantList exercises;

    bool operator==(const MuscleGroupSheetSectionLook &) const = default;
};

/// What the sheet of one muscle group shows.
class MuscleGroupSheetLook {
    Q_GADGET
    QML_VALUE_TYPE(muscleGroupSheetLook)
    Q_PROPERTY(QString muscleGroup MEMBER muscleGroup CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    /// "5 sets trained"; empty when nothing was trained.
    Q_PROPERTY(QString trainedText MEMBER trainedText CONSTANT)
    Q_PROPERTY(QString stretchedText MEMBER stretchedText CONSTANT)
    /// MuscleGroupSheetSectionLook values: the kinds with exercises and sets, in the sheet's order.
    Q_PROPERTY(QVariantList sections MEMBER sections CONSTANT)
    Q_PROPERTY(bool noExercises MEMBER noExercises CONSTANT)
public:
    QString muscleGroup;
    QString displayName;
    QString trainedText;
    QString stretchedText;
    QVariantList sections;
    bool noExercises = true;

    /// The sections' heading texts in the sheet's order: primary, secondary, primary and secondary stretched.
    static QString sectionHeading(size_t kind, int64_t sets);
    bool operator==(const MuscleGroupSheetLook &) const = default;
};

namespace anatomy {
class AnatomyViewState;
}

/// The owner of a muscle map with a muscle-group sheet: a tap on a named region selects the group and opens
/// its sheet; the selection ends once the sheet has closed, however it closed. A region without a group
/// clears the selection and opens nothing.
class MuscleGroupSheetHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::MuscleGroupSheetLook sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetChanged)
public:
    explicit MuscleGroupSheetHost(QObject *parent = nullptr);
    ~MuscleGroupSheetHost() override;

    MuscleGroupSheetLook sheet() const { return m_sheet; }
    bool sheetOpen() const { return m_sheetPromise != nullptr; }

    /// Opens the sheet of the state's selected group; completes once the sheet has closed.
    QFuture<void> showSelectedMuscleGroupBottomSheet(anatomy::AnatomyViewState &state);
    /// The view reports that the sheet closed, in whatever way.
    Q_INVOKABLE void sheetClosed();

signals:
    void sheetChanged();
    /// The view shows the sheet now.
    void sheetRequested();

protected:
    /// The selection callback of the map's state.
    void onSelect(const std::optional<std::string> &muscleGroup, anatomy::AnatomyViewState &state);
    /// What the sheet shows for the group, worked out anew each time it opens.
    virtual MuscleGroupSheetLook sheetLook(const std::optional<std::string> &muscleGroup) = 0;
    /// Shows a later look of the open sheet (its exercises have loaded); nothing once it has closed.
    void updateSheet(MuscleGroupSheetLook look);

private:
    MuscleGroupSheetLook m_sheet;
    std::unique_ptr<QPromise<void>> m_sheetPromise;
};

} // namespace movara
