#pragma once

#include "output/MemoOutput.h"
