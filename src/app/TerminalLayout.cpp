/*
 * Turns a layout source into a field layout, read either from a layout text file or from a
 * register in a device description. Failures come back as a result with Ok false and a reason that
 * starts with the option at fault, so callers test Ok before using the layout.
 */
#include "app/TerminalLayout.h"

#include <QByteArray>
#include <QString>

#include "device/DeviceReader.h"
#include "fields/DeviceLayout.h"
#include "fields/LayoutFolder.h"
#include "fields/LayoutText.h"
#include "files/DataFile.h"

namespace {
TTerminalLayout Failed(std::string reason) {
  TTerminalLayout result;
  result.Ok = false;
  result.Reason = std::move(reason);
  return result;
}

TTerminalLayout FromLayoutFile(const std::string& path) {
  QByteArray bytes;
  // No larger than a layout the Fields page would read.
  if (!TDataFile::Read(QString::fromLocal8Bit(path.c_str()), bytes, TLayoutFolder::LargestFile))
    return Failed("--fields: the file " + path + " cannot be read");
  TTerminalLayout result;
  result.Layout = TLayoutText::Parse(bytes.toStdString());
  // Fields drawn from a layout with a wrong line would print as if it were right.
  if (!result.Layout->Problems.empty()) {
    // Only the first problem is reported, though Parse may have gathered several.
    const TLayoutProblem& first = result.Layout->Problems.front();
    return Failed("--fields: " + path + ", line " + std::to_string(first.Line) + ": " +
                  first.Reason);
  }
  return result;
}

TTerminalLayout FromDevice(const std::string& path, const std::string& name) {
  const TDevice device = TDeviceReader::ReadFile(QString::fromLocal8Bit(path.c_str()));
  if (!device.Ok) return Failed("--svd: " + device.Error);
  const TDeviceRegister* found = device.Find(name);
  if (!found) return Failed("--register: " + path + " has no register " + name);
  TTerminalLayout result;
  // The layout is built while device still exists, as found does not outlive this function.
  result.Layout = TDeviceLayout::Of(*found);
  return result;
}
}  // namespace

TTerminalLayout TTerminalLayout::Of(const TLayoutSource& source) {
  // A layout file takes precedence when both are named. With neither, the result is Ok but holds
  // no layout.
  if (!source.LayoutFile.empty()) return FromLayoutFile(source.LayoutFile);
  if (!source.DeviceFile.empty()) return FromDevice(source.DeviceFile, source.Register);
  return {};
}
