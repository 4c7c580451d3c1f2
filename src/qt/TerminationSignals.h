#pragma once

// Ends the application's event loop when the program is told to stop by a signal (SIGTERM
// from the session or a service manager, SIGHUP when its terminal goes, SIGINT from Ctrl+C),
// so that it ends as it does when its window closes: the settings and notes are saved.
// Call once, after the application object exists.
void QuitOnTerminationSignals();
