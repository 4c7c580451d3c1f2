#pragma once

#include <functional>
#include <memory>
#include <string>

class TPlatform;
class TFormMain;
class TDataPath;
class TActions;
class TBitDigits;
class THexDigits;
class TOctDigits;
class TDecDigits;
class TValues;
class TMemoOutput;
class TPersistence;
class TFieldsPage;
class TPeripheralsPage;

// The program-wide references: one instance of each controller, created when the window is
// created and held until it closes. Every controller reaches the window and the others
// through this one object.
struct TObjectGraph {
  TObjectGraph(TPlatform& platform, TFormMain& formMain);
  TObjectGraph(const TObjectGraph&) = delete;
  TObjectGraph& operator=(const TObjectGraph&) = delete;
  ~TObjectGraph();

  // Creates the controllers in their fixed order.
  void Create();
  // Destroys them in teardown order; a second call does nothing.
  void Destroy();
  bool Created() const { return Values != nullptr; }

  TPlatform& Platform;
  TFormMain* FormMain;
  std::unique_ptr<TDataPath> DataPath;
  std::unique_ptr<TActions> Actions;
  std::unique_ptr<TBitDigits> BitDigits;
  std::unique_ptr<THexDigits> HexDigits;
  std::unique_ptr<TOctDigits> OctDigits;
  std::unique_ptr<TDecDigits> DecDigits;
  std::unique_ptr<TValues> Values;
  std::unique_ptr<TMemoOutput> MemoOutput;
  // The fields page: an addition beside the window's own controllers, made before the settings
  // are read and gone after they are written.
  std::unique_ptr<TFieldsPage> Fields;
  // The peripherals page, made and gone with the fields page.
  std::unique_ptr<TPeripheralsPage> Peripherals;
  // Last to be created, as it loads the settings through the others; first to go, as it saves
  // them while the others still exist.
  std::unique_ptr<TPersistence> Persistence;

  // Told "create <class>" and "destroy <class>" as the graph is built and torn down.
  std::function<void(const std::string&)> Trace;

 private:
  template <typename T, typename... Arguments>
  void CreateOne(std::unique_ptr<T>& reference, const char* className, Arguments&&... arguments);
  template <typename T>
  void DestroyOne(std::unique_ptr<T>& reference, const char* className);
};
