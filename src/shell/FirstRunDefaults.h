#pragma once

struct TObjectGraph;

// Brings the window into the state of a first start, through the same commands the user has:
// unsigned, 8 bits, the value 255, decimal output, word wrap of the notes on. Runs while the
// events are not yet bound and ends start-up loading (SettingsLoaded).
void ApplyFirstRunDefaults(TObjectGraph& app);
