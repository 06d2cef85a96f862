// expr/scan.cpp: the scanner (to be written).
#include "expr/scan.h"

Scanner scanner;
