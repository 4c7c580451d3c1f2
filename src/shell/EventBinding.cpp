#include "shell/EventBinding.h"

#include "number/UnitValues.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"

void BindEvents(TObjectGraph& app) {
  static_cast<void>(app);
}
