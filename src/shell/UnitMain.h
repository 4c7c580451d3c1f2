#pragma once

#include "files/DataPath.h"
#include "shell/Actions.h"
#include "shell/FormMain.h"
#include "shell/ObjectGraph.h"
#include "shell/Platform.h"
