#pragma once

#include "number/Conversion.h"
#include "number/ValueStore.h"
