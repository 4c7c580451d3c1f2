#pragma once

struct TObjectGraph;

// Binds the controls' events to the controllers that handle them, each handler together with
// its receiver. Runs once, after the settings are applied.
void BindEvents(TObjectGraph& app);
