#pragma once

class QObject;

namespace movara {

/// The item with the active focus in the window that shows the context item; the application's focus
/// object when the context is no shown item.
QObject *quickFocusedObject(QObject *context);

} // namespace movara
