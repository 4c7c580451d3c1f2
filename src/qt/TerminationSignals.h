#pragma once

// Ends the program when it is told to stop by a signal (SIGTERM from the session or a service
// manager, SIGHUP when its terminal goes, SIGINT from Ctrl+C) as it ends when its window
// closes: the settings and notes are saved. A signal that comes while a modal box is up
// closes the box first; the event loop ends once the handler that opened it has returned.
// Call once, after the application object exists.
void QuitOnTerminationSignals();

// Whether such a signal has come: the program is on its way out, and no one is there to
// answer a box.
bool TerminationRequested();
