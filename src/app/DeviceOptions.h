#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

// The command line's device forms: with --svd FILE, --peripherals, --peripheral P (with
// --dump, --base, --endian), --register P.R without --eval, --header, and --format json. A
// command line that cannot be read so is refused with exit status 2, as every other is.
class TDeviceOptions {
 public:
  TDeviceOptions();

  void AddTo(QCommandLineParser& parser) const;
  // Whether the arguments ask for a device form, or give an option only read with one. reg
  // is the command line's own --register, which names the register of --eval's fields too.
  bool Asked(const QCommandLineParser& parser, const QCommandLineOption& reg,
             bool evaluating) const;
  // The exit code after answering the form, or after refusing options given out of place;
  // svd and format are the command line's own --svd and --format, which --eval reads too.
  int Answer(const QCommandLineParser& parser, const QCommandLineOption& svd,
             const QCommandLineOption& reg, const QCommandLineOption& format,
             bool evaluating) const;

 private:
  QCommandLineOption Peripherals_;
  QCommandLineOption Peripheral_;
  QCommandLineOption Dump_;
  QCommandLineOption Base_;
  QCommandLineOption Endian_;
  QCommandLineOption Header_;
};
