#pragma once

class QObject;

namespace pexiltrove {

// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in a terminal, logout) end the app
// in order: the event loop ends, and the final autosave runs before the
// process ends. Nothing is asked, not even about unsaved work. The handler
// only writes a byte to a pipe; everything else happens on the event loop.
// The notifier lives with `context`.
void quitOnTerminationSignals(QObject* context);

}  // namespace pexiltrove
