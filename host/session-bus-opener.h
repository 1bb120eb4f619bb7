#pragma once

namespace movara::host {

/// Opens the process's connection to the desktop's session bus on a worker thread and returns at once.
/// The toolkit opens it on the interface thread the first time it needs it (the menu bar asks whether the
/// desktop shows the menus itself, the accessibility bridge registers the window), and that first opening
/// waits for the bus's answer, or, where no bus runs yet, for one to be started. Begun early, it goes on
/// while the window's view is made; whoever needs the connection then finds it open, or waits only for
/// the rest. Needs the application object.
void openSessionBusInBackground();

} // namespace movara::host
