#pragma once

#include <QStringList>

namespace movara::host {

/// The modules of the controls in the style the window's views draw in, with those the style builds on.
extern const QStringList kStyleModules;
/// The other modules with a library that the App's first views import: it imports them all at its start.
extern const QStringList kFirstViewModules;

/// The library of each QML module in `modules` that names one in its qmldir, found on the toolkit's import
/// path as the QML engine finds it; a module that is missing or names none has no entry.
QStringList moduleLibraries(const QStringList &modules);

/// Loads on a worker thread what the first view's import of the controls waits for, and returns at once:
/// the libraries of the style and of the first views' other modules, mapped and linked, and the system's
/// fonts, read into the toolkit's font database, each face from its plain file where it has web copies too
/// (see plain-font-files.h). The style's theme measures its fonts as its types are registered. Left to the
/// first import, the engine's loading thread does both while the interface thread waits for it, before the
/// window is shown and before the back end hears the App's first requests. Needs the application object.
void warmUpToolkitInBackground();

} // namespace movara::host
