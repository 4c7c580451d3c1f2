#include "device/DeviceReader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string_view>

#include "device/DescriptionExpansion.h"
#include "device/DescriptionNodes.h"
#include "device/DescriptionParser.h"

namespace {

// Every name that a derivedFrom in the text gives, whole and each dotted part, in upper
// case: a rough look at the bytes, which may find more than the elements give, never less.
std::set<std::string> DerivationNames(const char* data, std::size_t size) {
  std::set<std::string> names;
  const std::string_view text(data, size);
  for (std::size_t at = text.find("derivedFrom"); at != std::string_view::npos;
       at = text.find("derivedFrom", at + 1)) {
    const std::size_t quote = text.find_first_of("\"'", at);
    if (quote == std::string_view::npos) break;
    const std::size_t end = text.find(text[quote], quote + 1);
    if (end == std::string_view::npos) break;
    // As the reader takes the attribute: white space dropped, in upper case.
    std::string value;
    for (const char c : text.substr(quote + 1, std::min<std::size_t>(end - quote - 1, 4096)))
      if (!std::isspace(static_cast<unsigned char>(c)))
        value += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t start = 0;
    for (std::size_t dot = value.find('.'); dot != std::string::npos;
         dot = value.find('.', start)) {
      names.insert(value.substr(start, dot - start));
      start = dot + 1;
    }
    names.insert(value.substr(start));
    names.insert(value);
  }
  return names;
}

// A name as DerivationNames keeps it: without white space, in upper case.
std::string NameKey(const std::string& name) {
  std::string key;
  for (const char c : name)
    if (!std::isspace(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// What the device gives its peripherals to inherit, as written.
std::string InheritedTexts(const TNode& device) {
  std::string texts;
  for (const TTag tag :
       {TTag::Size, TTag::Access, TTag::Protection, TTag::ResetValue, TTag::ResetMask})
    texts += device.TextOr(tag) + '\n';
  return texts;
}

// Reads the description at data. A peripheral that derives nothing and that nothing may derive
// from is expanded as soon as it has been read and its nodes let go, so that the nodes of a
// large file are never all held at once; the bytes read so far are given back to the system
// when they are mapped from a file. The rest are expanded at the end, derivations resolved.
TDevice Read(const char* data, std::size_t size, const TDeviceReader::TProgress& progress,
             bool mapped, bool streaming = true) {
  TDevice device;
  TDescriptionExpansion expansion(device);
  const std::set<std::string> bases =
      streaming ? DerivationNames(data, size) : std::set<std::string>();
  // Each of the device's peripherals with its place in the file, which the expanded ones
  // take up again at the end.
  std::vector<int> places;
  std::vector<int> keptPlaces;
  int place = 0;
  std::string inheritedWhenStreamed;
  bool streamed = false;
  const long page = sysconf(_SC_PAGESIZE);
  const TPeripheralRead onPeripheral = [&](const std::vector<TNode>& nodes, int peripheral,
                                           std::size_t offset) {
    const int mine = place++;
    const bool standalone =
        streaming &&
        std::none_of(nodes.begin() + peripheral, nodes.end(),
                     [](const TNode& node) { return !node.DerivedFrom.empty(); }) &&
        bases.count(NameKey(nodes[static_cast<std::size_t>(peripheral)].TextOr(TTag::Name))) == 0;
    if (!standalone) {
      keptPlaces.push_back(mine);
      return false;
    }
    if (!streamed) inheritedWhenStreamed = InheritedTexts(nodes[0]);
    streamed = true;
    expansion.Peripheral(nodes, peripheral);
    places.resize(device.Peripherals.size(), mine);
    if (mapped && page > 0 && offset > static_cast<std::size_t>(page)) {
      const std::size_t done =
          offset / static_cast<std::size_t>(page) * static_cast<std::size_t>(page);
      madvise(const_cast<char*>(data), done, MADV_DONTNEED);
    }
    return true;
  };
  TParsedDescription parsed = ParseDescription(data, size, progress, onPeripheral);
  if (!parsed.Error.empty()) {
    TDevice failed;
    failed.Error = parsed.Error;
    return failed;
  }
  // A device property given after its peripherals reaches the peripherals already expanded
  // too: read again, all at the end.
  if (streamed && InheritedTexts(parsed.Nodes[0]) != inheritedWhenStreamed)
    return Read(data, size, progress, mapped, false);
  ResolveDerivations(parsed.Nodes, device.Problems);
  std::size_t kept = 0;
  expansion.Expand(parsed.Nodes,
                   [&] { places.resize(device.Peripherals.size(), keptPlaces[kept++]); });
  std::vector<std::size_t> order(device.Peripherals.size());
  for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
  std::stable_sort(order.begin(), order.end(),
                   [&places](std::size_t a, std::size_t b) { return places[a] < places[b]; });
  std::vector<TDevicePeripheral> inFileOrder;
  inFileOrder.reserve(order.size());
  for (const std::size_t p : order) inFileOrder.push_back(std::move(device.Peripherals[p]));
  device.Peripherals = std::move(inFileOrder);
  // An element that arrays or derivations place many times has its problem told once; all in
  // the order of their lines.
  std::set<std::pair<int, std::string>> told;
  device.Problems.erase(std::remove_if(device.Problems.begin(), device.Problems.end(),
                                       [&told](const TDeviceProblem& problem) {
                                         return !told.emplace(problem.Line, problem.Reason).second;
                                       }),
                        device.Problems.end());
  std::stable_sort(
      device.Problems.begin(), device.Problems.end(),
      [](const TDeviceProblem& a, const TDeviceProblem& b) { return a.Line < b.Line; });
  device.Ok = true;
  return device;
}

TDevice Failed(std::string error) {
  TDevice device;
  device.Error = std::move(error);
  return device;
}
}  // namespace

TDevice TDeviceReader::ReadFile(const QString& path, const TProgress& progress) {
  const QFileInfo info(path);
  if (!info.isFile()) return Failed("There is no file " + path.toStdString() + ".");
  if (info.size() > LargestFile)
    return Failed("The file is larger than " + std::to_string(LargestFile >> 20) +
                  " MB, more than any device description.");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failed("The file " + path.toStdString() + " cannot be read.");
  // Mapped, the file's pages are read as the scanner comes to them and given back after.
  const qint64 size = file.size();
  if (size == 0) return Read("", 0, progress, false);
  const uchar* mapped = file.map(0, size);
  if (mapped != nullptr)
    return Read(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size), progress,
                true);
  const QByteArray bytes = file.readAll();
  return Read(bytes.constData(), static_cast<std::size_t>(bytes.size()), progress, false);
}

TDevice TDeviceReader::ReadText(const std::string& text) {
  if (static_cast<long long>(text.size()) > LargestFile)
    return Failed("The text is larger than " + std::to_string(LargestFile >> 20) + " MB.");
  return Read(text.data(), text.size(), {}, false);
}
