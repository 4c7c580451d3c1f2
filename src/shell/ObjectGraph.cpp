/*
 * Builds the controllers in a fixed order and tears them down in another that is not the reverse:
 * Actions and DataPath go early. Most constructors are handed this graph while its later members
 * are still null, so moving a line in Create changes what a constructor can reach.
 */
#include "shell/ObjectGraph.h"

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "persistence/UnitPersistence.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralsPage.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

TObjectGraph::TObjectGraph(TPlatform& platform, TFormMain& formMain)
    : Platform(platform), FormMain(&formMain) {}

TObjectGraph::~TObjectGraph() { Destroy(); }

template <typename T, typename... Arguments>
void TObjectGraph::CreateOne(std::unique_ptr<T>& reference, const char* className,
                             Arguments&&... arguments) {
  reference = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  if (Trace) Trace(std::string("create ") + className);
}

template <typename T>
void TObjectGraph::DestroyOne(std::unique_ptr<T>& reference, const char* className) {
  if (!reference) return;
  // reset() nulls the graph's pointer before the destructor runs, so a controller being destroyed
  // is no longer found through the graph.
  reference.reset();
  if (Trace) Trace(std::string("destroy ") + className);
}

void TObjectGraph::Create() {
  CreateOne(DataPath, "TDataPath", Platform.ApplicationDataFolders());
  CreateOne(Actions, "TActions", *this);
  CreateOne(BitDigits, "TBitDigits", *this);
  CreateOne(HexDigits, "THexDigits", *this);
  CreateOne(OctDigits, "TOctDigits", *this);
  CreateOne(DecDigits, "TDecDigits", *this);
  // Created() tests Values alone, so it turns true here, before the log and the pages exist.
  CreateOne(Values, "TValues", *this);
  CreateOne(MemoOutput, "TMemoOutput", *this);
  // Made without CreateOne, so Trace hears nothing of the two pages.
  Fields = std::make_unique<TFieldsPage>(*this);
  Peripherals = std::make_unique<TPeripheralsPage>(*this);
  CreateOne(Persistence, "TPersistence", *this);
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
  Peripherals.reset();
  Fields.reset();
}
