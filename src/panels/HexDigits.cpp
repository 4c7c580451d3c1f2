/*
 * Sets up the hexadecimal panel as a TGroupDigits with four bits a digit, and passes its cell
 * events on to the shared handlers there. The constructor dereferences app.FormMain, so the form
 * must exist first.
 */
#include "panels/HexDigits.h"

#include "panels/LogMark.h"
#include "panels/OctDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

THexDigits::THexDigits(TObjectGraph& app)
    : TGroupDigits(app, TGroupDigitsKind{TFormMain::HexCount, &TFormMain::Hex, &TValues::SetFromHex,
                                         app.FormMain->PanelHexValue, app.FormMain->PopupMenuHex,
                                         app.FormMain->mmOutputHex, 4,
                                         TLogMark::HexadecimalLabelWidth, false}) {}

void THexDigits::HexMouseEnter(TMaStaticText& cell) { Enter(cell); }

void THexDigits::HexMouseLeave(TMaStaticText& cell) { Leave(cell); }

// Leaves accept as it came: DropFrom starts it at true, so the drop goes ahead.
void THexDigits::HexDragOver(TMaStaticText&, TControl&, bool&) {}

void THexDigits::HexDragDrop(TMaStaticText& sender, TControl&) { Step(sender); }

void THexDigits::HexContextPopup(TMaStaticText& sender, bool&) { OpenMenu(sender, *App.OctDigits); }

void THexDigits::HexDigitChosen(TMenuItem& item) { ChooseDigit(item); }

void THexDigits::ToggleHexMark(TMaStaticText& cell) { ToggleMark(cell); }
