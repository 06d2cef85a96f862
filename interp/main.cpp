// interp/main.cpp: the vexal program.
#include <new>

#include "interp/statement.h"
#include "poly/poly.h"

int main(int argc, char** argv) {
    // Memory outside the engine's blocks (containers) that cannot be had ends the
    // program as an exhausted budget does: "メモリ不足です." and status 1.
    std::set_new_handler([] { out_of_memory(); });
    return vexal_main(argc, argv);
}
