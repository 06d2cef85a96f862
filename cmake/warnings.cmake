# The compiler warnings every build of the program asks for: the native builds (plain, sanitized,
# fuzz), the page's WebAssembly build and its native tools. VEXAL_WERROR (CMakeLists.txt) makes
# them errors.
set(VEXAL_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wformat=2)
