#include "persistence/NamedEntries.h"

#include <QString>
#include <algorithm>

#include "persistence/NamedSettings.h"
#include "shell/FormMain.h"
#include "shell/ObjectGraph.h"
#include "shell/Platform.h"

namespace {

// The window's height in pixels, without the frame the window manager draws. The default,
// 0, is below every height the window allows, so it opens at its least height.
const QString WindowHeightKey = QStringLiteral("WindowHeight");
constexpr int DefaultWindowHeight = 0;

// The name of the Fields page's active layout; empty, the default, when none is.
const QString FieldLayoutKey = QStringLiteral("FieldLayout");
const QString DefaultFieldLayout;

// The device description file open on the peripherals page; empty, the default, when none is.
const QString DeviceFileKey = QStringLiteral("DeviceFile");
const QString DefaultDeviceFile;

// The folder where the next Import Registers starts: the last imported file's. Empty, the
// default, leaves the choice to the desktop.
const QString ImportFolderKey = QStringLiteral("ImportFolder");
const QString DefaultImportFolder;

}  // namespace

void TNamedEntries::Apply(TObjectGraph& app, const TNamedSettings& settings) {
  TFormMain& form = *app.FormMain;
  form.Height = std::clamp(settings.Integer(WindowHeightKey, DefaultWindowHeight), 0,
                           std::max(0, app.Platform.ScreenHeight()));
  // The chooser names the layout; the Fields page makes it active as it starts.
  form.TableFields.SetLayouts({}, settings.Text(FieldLayoutKey, DefaultFieldLayout));
  // The tree names the device and the import folder; the peripherals page takes them as it
  // starts.
  form.TreePeripherals.SetDeviceFile(settings.Text(DeviceFileKey, DefaultDeviceFile));
  form.TreePeripherals.SetImportFolder(settings.Text(ImportFolderKey, DefaultImportFolder));
}

void TNamedEntries::Collect(TObjectGraph& app, TNamedSettings& settings) {
  settings.SetInteger(WindowHeightKey, app.FormMain->Height);
  settings.SetText(FieldLayoutKey, app.FormMain->TableFields.StoredActive());
  settings.SetText(DeviceFileKey, app.FormMain->TreePeripherals.DeviceFile());
  settings.SetText(ImportFolderKey, app.FormMain->TreePeripherals.ImportFolder());
}
