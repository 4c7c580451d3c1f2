#pragma once

#include "panels/BitDigits.h"
#include "panels/Common.h"
#include "panels/DecDigits.h"
#include "panels/HexDigits.h"
#include "panels/MaStaticText.h"
#include "panels/OctDigits.h"
