// interp/main.cpp: the vexal program.
#include "interp/statement.h"

int main(int argc, char** argv) { return vexal_main(argc, argv); }
