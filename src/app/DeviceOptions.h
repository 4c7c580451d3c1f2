#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

// The command line's device forms: with --svd FILE, --peripherals, --peripheral P (with
// --dump, --base, --endian), --register P.R without --eval, --header, and --format json.
class TDeviceOptions {
 public:
  TDeviceOptions();

  void AddTo(QCommandLineParser& parser) const;
  // Whether the arguments ask for a device form, or give an option only read with one. reg
  // is the command line's own --register, which names the register of --eval's fields too.
  bool Asked(const QCommandLineParser& parser, const QCommandLineOption& reg,
             bool evaluating) const;
  // Whether --format json asks --eval's result to be printed as its register.
  bool EvaluationAsJson(const QCommandLineParser& parser, const QCommandLineOption& reg) const;
  // The exit code after answering the form, or after refusing options given out of place;
  // svd is the command line's own --svd.
  int Answer(const QCommandLineParser& parser, const QCommandLineOption& svd,
             const QCommandLineOption& reg, bool evaluating) const;

 private:
  QCommandLineOption Peripherals_;
  QCommandLineOption Peripheral_;
  QCommandLineOption Dump_;
  QCommandLineOption Base_;
  QCommandLineOption Endian_;
  QCommandLineOption Format_;
  QCommandLineOption Header_;
};
