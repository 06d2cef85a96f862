# The engine benchmark against FLINT's nmod_mpoly (bench/engine); off unless asked for, since it
# needs libbenchmark-dev and libflint-dev (scripts/bootstrap.sh bench installs them).
option(VEXAL_BENCH_ENGINE "Build the polynomial engine benchmark (Google Benchmark, FLINT)" OFF)
if(VEXAL_BENCH_ENGINE)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/bench/engine)
endif()
