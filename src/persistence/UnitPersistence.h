#pragma once

#include "persistence/Persistence.h"
#include "persistence/SettingsContainer.h"
