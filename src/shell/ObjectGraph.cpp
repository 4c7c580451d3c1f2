/*
 * Creates and destroys the controllers, handing each one the graph itself. While Create runs, a
 * constructor finds only the controllers made before it; later references are still null. The
 * headers included here complete the types that the graph's header only declares, which
 * make_unique and the deletion need.
 */
#include "shell/ObjectGraph.h"

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "persistence/UnitPersistence.h"
#include "shell/FieldsPage.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

TObjectGraph::TObjectGraph(TPlatform& platform, TFormMain& formMain)
    : Platform(platform), FormMain(&formMain) {}

// Runs the explicit teardown order instead of the reverse order of the members.
TObjectGraph::~TObjectGraph() { Destroy(); }

template <typename T>
void TObjectGraph::CreateOne(std::unique_ptr<T>& reference, const char* className) {
  reference = std::make_unique<T>(*this);
  if (Trace) Trace(std::string("create ") + className);
}

template <typename T>
void TObjectGraph::DestroyOne(std::unique_ptr<T>& reference, const char* className) {
  // Makes a second Destroy silent: a reference already reset is neither destroyed nor traced
  // again.
  if (!reference) return;
  reference.reset();
  if (Trace) Trace(std::string("destroy ") + className);
}

void TObjectGraph::Create() {
  CreateOne(DataPath, "TDataPath");
  CreateOne(Actions, "TActions");
  CreateOne(BitDigits, "TBitDigits");
  CreateOne(HexDigits, "THexDigits");
  CreateOne(OctDigits, "TOctDigits");
  CreateOne(DecDigits, "TDecDigits");
  CreateOne(Values, "TValues");
  CreateOne(MemoOutput, "TMemoOutput");
  // Made without CreateOne, so Trace hears nothing of it.
  Fields = std::make_unique<TFieldsPage>(*this);
  CreateOne(Persistence, "TPersistence");
}

void TObjectGraph::Destroy() {
  DestroyOne(Persistence, "TPersistence");
  DestroyOne(Actions, "TActions");
  DestroyOne(DataPath, "TDataPath");
  DestroyOne(BitDigits, "TBitDigits");
  DestroyOne(HexDigits, "THexDigits");
  DestroyOne(OctDigits, "TOctDigits");
  DestroyOne(DecDigits, "TDecDigits");
  DestroyOne(Values, "TValues");
  DestroyOne(MemoOutput, "TMemoOutput");
  Fields.reset();
}
