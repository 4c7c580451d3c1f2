#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "device/DescriptionNodes.h"
#include "device/Device.h"

// The nodes of a description, derivations already taken over, as the device model: arrays
// expanded into their elements, what a level inherits filled in, fields checked against their
// registers. What cannot be taken as written is one of the device's problems, with its line.
class TDescriptionExpansion {
 public:
  explicit TDescriptionExpansion(TDevice& device);
  ~TDescriptionExpansion();

  // One peripheral of the nodes (an element of each, for an array) at the end of the
  // device's list.
  void Peripheral(const std::vector<TNode>& nodes, int peripheral);
  // The device's own texts, and each peripheral still among the nodes; afterEach hears the
  // end of each.
  void Expand(const std::vector<TNode>& nodes, const std::function<void()>& afterEach);

 private:
  class TWork;
  std::unique_ptr<TWork> Work_;
};
