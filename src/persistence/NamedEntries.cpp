#include "persistence/NamedEntries.h"

#include <QString>
#include <algorithm>

#include "persistence/NamedSettings.h"
#include "shell/UnitMain.h"

namespace {

// The window's height in pixels, without the frame the window manager draws. The default,
// 0, is below every height the window allows, so it opens at its least height.
const QString WindowHeightKey = QStringLiteral("WindowHeight");
constexpr int DefaultWindowHeight = 0;

}  // namespace

void TNamedEntries::Apply(TObjectGraph& app, const TNamedSettings& settings) {
  TFormMain& form = *app.FormMain;
  form.Height = std::clamp(settings.Integer(WindowHeightKey, DefaultWindowHeight), 0,
                           std::max(0, app.Platform.ScreenHeight()));
}

void TNamedEntries::Collect(TObjectGraph& app, TNamedSettings& settings) {
  settings.SetInteger(WindowHeightKey, app.FormMain->Height);
}
