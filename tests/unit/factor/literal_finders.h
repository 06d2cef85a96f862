#pragma once
#include "factor/literal.h"  // the literal searches, in the factor library
