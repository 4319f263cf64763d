# Compiler settings, and the few functions that every target is declared with.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Kio Duro needs clang 19 or later: g++ 12 frees the temporaries of a co_await twice. "
        "Configure with `cmake --preset release`, or run scripts/play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECK "-gline-tables-only -Werror -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# This standard library's stable_sort calls a function that it has deprecated itself.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

set(KIO_SANITIZERS "$<$<CONFIG:Check>:-fsanitize=address,undefined;-fno-sanitize-recover=all;-fno-omit-frame-pointer>")

# Every .cpp below the given folders, which are relative to the calling CMakeLists.txt.
function(kio_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Runs the target under the sanitizers in the check build.
function(kio_sanitize target)
    target_compile_options(${target} PRIVATE ${KIO_SANITIZERS})
    target_link_options(${target} PRIVATE ${KIO_SANITIZERS})
endfunction()

# Optimises the target in the check build too: for inner loops that tests spend their time in.
function(kio_optimize target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Check>:-O1>)
endfunction()

function(kio_precompile target)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled.h" ${ARGN})
endfunction()
