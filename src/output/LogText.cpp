#include "output/LogText.h"

#include <memory>

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/NullPlatform.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

std::vector<std::string> OutputLogLines(const std::string& bits, bool isSigned, char base) {
  // A desktop that is never asked for anything: only the value, the panels and the log run.
  TNullPlatform platform;
  TFormMain form(platform);
  TObjectGraph& app = form.App();
  // The controllers the value and the log need, without the data folder and the settings.
  app.BitDigits = std::make_unique<TBitDigits>(app);
  app.HexDigits = std::make_unique<THexDigits>(app);
  app.OctDigits = std::make_unique<TOctDigits>(app);
  app.DecDigits = std::make_unique<TDecDigits>(app);
  app.Values = std::make_unique<TValues>(app);
  app.MemoOutput = std::make_unique<TMemoOutput>(app);

  const int width = static_cast<int>(bits.size());
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                          &form.mm32BitWidth, &form.mm64BitWidth})
    item->SetChecked(item->Tag == width);
  app.BitDigits->SetWidth(width);
  form.mmSignedNumber.SetChecked(isSigned);
  form.mmUnSignedNumber.SetChecked(!isSigned);
  app.Values->SetBitString(bits);
  form.mmOutputDec.SetChecked(base == 'D');
  form.mmOutputHex.SetChecked(base == 'H');
  form.mmOutputOct.SetChecked(base == 'O');
  app.MemoOutput->Rebuild();

  std::vector<std::string> lines;
  for (int line = 0; line < form.MemoOut.LineCount(); ++line)
    lines.push_back(form.MemoOut.GetLine(line));
  return lines;
}
