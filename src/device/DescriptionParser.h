#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "device/DescriptionNodes.h"
#include "device/DeviceReader.h"

// The XML of a device description as nodes, the device first; the elements it does not know
// are passed over. Fails with the reason (and its line) on anything that is not well-formed
// XML, a document type, an entity, a control character, or nesting deeper than allowed.
struct TParsedDescription {
  std::string Error;
  std::vector<TNode> Nodes;
};

// Hears each peripheral as soon as it has been read whole (its nodes are the last ones), with
// the offset the scanning has reached; returning true takes the peripheral's nodes out again.
using TPeripheralRead =
    std::function<bool(const std::vector<TNode>& nodes, int peripheral, std::size_t offset)>;

TParsedDescription ParseDescription(const char* data, std::size_t size,
                                    const TDeviceReader::TProgress& progress,
                                    const TPeripheralRead& onPeripheral = {});
