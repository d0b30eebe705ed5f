# Reads the project as for 64-bit Windows with whatever C++ compiler is at
# hand, to list what each program is built from; nothing is built with it,
# so the checks of the compiler make libraries, not programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
