set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Designated initializers leave out the fields whose defaults are wanted.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The developers' and CI's builds stop at a warning; a build for a real portal, on whatever compiler the user has, warns
# about what a newer compiler finds and goes on.
option(DRAVLIN_WERROR "Stop the build at a warning" OFF)
if(DRAVLIN_WERROR)
    add_compile_options(-Werror)
endif()
# When it optimises, g++ 12 sees uninitialised reads in the copy of a nested std::variant, where there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
