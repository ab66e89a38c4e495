// The text conversions the calculator and its adapters rely on, one header over the three units:
// whole numbers (IntegerText.h), reading a float (FloatText.h) and fixed notation
// (FixedNotation.h).
#pragma once

#include "FixedNotation.h"
#include "FloatText.h"
#include "IntegerText.h"
