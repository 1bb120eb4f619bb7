#pragma once

#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace movara::anatomy {

/// The document of a drawing ("front-male", "torso-back-female", ...): its fixed text pieces with the
/// colour of each field spliced in after each "fill:" in document order, assembled anew at every call.
QString anatomyDocument(const QString &drawing, const MuscleGroupColors &colors);
/// How many colours the drawing's document takes.
int anatomyDocumentInsertionPoints(const QString &drawing);

QString getSvgStringFrontMale(const MuscleGroupColors &colors);
QString getSvgStringFrontFemale(const MuscleGroupColors &colors);
QString getSvgStringBackMale(const MuscleGroupColors &colors);
QString getSvgStringBackFemale(const MuscleGroupColors &colors);
QString getSvgStringFront(const MuscleGroupColors &colors, bool female);
QString getSvgStringBack(const MuscleGroupColors &colors, bool female);

/// A body region of the close-up cards with the muscle groups it shows, in table order.
struct MuscleGroupView {
    QString name;
    QStringList muscleGroups;
};
/// The eight regions of the close-up cards.
const std::vector<MuscleGroupView> &muscleGroupViews();

/// The regions to show for the lists, in the order of the joined lists' first names that lead to them;
/// when none does, `console` receives "No views found for muscle groups: " and the joined list.
QStringList getRelevantView(const MuscleGroupLists &lists, const std::function<void(const QString &)> &console);
/// The region's muscles to list: its names found in the joined lists, primary first, then secondary,
/// primary-stretched and secondary-stretched, names listed alike keeping the table's order.
QStringList regionMuscleList(const QString &view, const MuscleGroupLists &lists);
/// The close-up document of the region; any other name throws std::invalid_argument "Unknown view: " and it.
QString getSvgForView(const QString &view, const MuscleGroupColors &colors, bool female);

} // namespace movara::anatomy
