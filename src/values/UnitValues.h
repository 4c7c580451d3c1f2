#pragma once

#include "number/Conversion.h"
#include "values/ValueStore.h"
