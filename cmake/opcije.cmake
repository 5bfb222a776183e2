# Compile options shared by the native and the web build.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(UPOZORENJA_KAO_GRESKE "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                    -Wformat=2 -Wcast-qual -Wnon-virtual-dtor -Wold-style-cast)
# Results are specified to the bit: never fuse a multiply and an add (arm64 would by default).
# GCC 12's vectorizer also drops a float(double) rounding when it pairs the cosine and sine
# of a circle vertex (x comes out one ulp off), so vectorization stays off.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-tree-vectorize)
endif()
if(UPOZORENJA_KAO_GRESKE)
    add_compile_options(-Werror)
endif()
