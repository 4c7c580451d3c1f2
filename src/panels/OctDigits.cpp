/*
 * Sets up the octal panel as a TGroupDigits with three bits a digit; its handlers pass the cell
 * events on to the shared code there.
 */
#include "panels/OctDigits.h"

#include "panels/HexDigits.h"
#include "panels/LogMark.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

TOctDigits::TOctDigits(TObjectGraph& app)
    : TGroupDigits(
          app, TGroupDigitsKind{TFormMain::OctCount, &TFormMain::Oct, &TValues::SetFromOctal,
                                app.FormMain->PanelOctValue, app.FormMain->PopupMenuOct,
                                app.FormMain->mmOutputOct, 3, TLogMark::OctalLabelWidth, true}) {}

void TOctDigits::OctMouseEnter(TMaStaticText& cell) { Enter(cell); }

void TOctDigits::OctMouseLeave(TMaStaticText& cell) { Leave(cell); }

void TOctDigits::OctDragOver(TMaStaticText&, TControl&, bool&) {}

void TOctDigits::OctDragDrop(TMaStaticText& sender, TControl&) { Step(sender); }

// The other panel is looked up when the menu opens, so both panels must exist by then.
void TOctDigits::OctContextPopup(TMaStaticText& sender, bool&) { OpenMenu(sender, *App.HexDigits); }

void TOctDigits::OctDigitChosen(TMenuItem& item) { ChooseDigit(item); }

void TOctDigits::ToggleOctMark(TMaStaticText& cell) { ToggleMark(cell); }
