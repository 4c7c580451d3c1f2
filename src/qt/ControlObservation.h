#pragma once

#include "shell/Controls.h"

// Ties a widget to its model control for the widget's life: the control reports its changes
// to the widget until the widget goes, and never to a widget that is gone.
class TControlObservation {
 public:
  TControlObservation(TControl& control, TControl::TObserver observer);
  TControlObservation(const TControlObservation&) = delete;
  TControlObservation& operator=(const TControlObservation&) = delete;
  ~TControlObservation();

 private:
  TControl& Control_;
};
