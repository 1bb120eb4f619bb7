#pragma once

#include "models/content/routine-workout/routine.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// One chip of a routine's chip row: an icon (Material name, empty for none) and a text; an accent chip with
/// a help text opens it when tapped.
class RoutineChip {
    Q_GADGET
    QML_VALUE_TYPE(routineChip)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool accent MEMBER accent CONSTANT)
    Q_PROPERTY(QString helpTitle MEMBER helpTitle CONSTANT)
    Q_PROPERTY(QString helpText MEMBER helpText CONSTANT)
public:
    QString icon;
    QString text;
    bool accent = false;
    QString helpTitle;
    QString helpText;

    bool operator==(const RoutineChip &) const = default;
};

/// Which of the optional chips a caller of the chip row shows.
struct RoutineMetaSwitches {
    bool offDay = true;
    bool origin = false;
    bool creationDate = false;
    bool circuit = false;

    /// The routine page's title block: the off-day chip only.
    static RoutineMetaSwitches routinePage() { return {}; }
    /// The horizontal routine card: origin, creation date and circuit, no off-day chip.
    static RoutineMetaSwitches horizontalCard() { return {false, true, true, true}; }
};

/// The chips of a routine in their order: off day, duration, course type, origin, creation date, circuit.
std::vector<RoutineChip> routineMetaChips(Routine &routine, RoutineMetaSwitches switches);
QVariantList routineMetaChipList(Routine &routine, RoutineMetaSwitches switches);

/// The line above a routine's name: its subtitle, else the name of its workout type; in capitals.
QString routineOverline(const Routine &routine);

/// The Markdown a routine's description shows: the Markdown form when the description is present and not
/// empty and there is one, else the description; empty when there is no description.
QString routineDescriptionText(const Routine &routine);

} // namespace movara
