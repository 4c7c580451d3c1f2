/*
 * Hands the observer to the control at construction and gives it null at destruction.
 */
#include "qt/ControlObservation.h"

TControlObservation::TControlObservation(TControl& control, TControl::TObserver observer)
    : Control_(control) {
  Control_.SetObserver(std::move(observer));
}

TControlObservation::~TControlObservation() { Control_.SetObserver(nullptr); }
