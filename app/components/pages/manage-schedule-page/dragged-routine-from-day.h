#pragma once

#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What the header of a builder day carries when its routine is dragged to another day.
class DraggedRoutineFromDay {
    Q_GADGET
    QML_VALUE_TYPE(draggedRoutineFromDay)
    Q_PROPERTY(int fromDayIndex MEMBER fromDayIndex CONSTANT)
public:
    int fromDayIndex = -1;
};

} // namespace movara

Q_DECLARE_METATYPE(movara::DraggedRoutineFromDay)
