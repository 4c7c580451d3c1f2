#pragma once

#include "shell/Actions.h"
#include "shell/DataPath.h"
#include "shell/FormMain.h"
#include "shell/ObjectGraph.h"
#include "shell/Platform.h"
