#pragma once

namespace movara::dataconnect {

/// Holds the relational operations asked from now on back until releaseOperations(): the root view's first
/// frame does not wait for them, nor share its peak memory with the back end opening its store for them.
void holdOperations();

/// Sends the held operations, in the order they were asked, through the transport installed then; later
/// ones go at once. Releasing what is not held does nothing.
void releaseOperations();

} // namespace movara::dataconnect
