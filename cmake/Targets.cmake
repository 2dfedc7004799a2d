# Sets `variable` to the C++ files in and below the given folders.
function(dravlin_sources variable)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns "${folder}/*.h" "${folder}/*.cpp")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles a target's headers once, for every target that is then handed to dravlin_use_pch().
function(dravlin_pch name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    set_target_properties(${name} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(dravlin_use_pch target pch)
    target_link_libraries(${target} PRIVATE ${pch})
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Makes the library dravlin_<folder> out of a folder of src/. The other arguments are what it links. NO_PCH leaves out
# the precompiled header, and with it the libraries that the header is made with.
function(dravlin_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PCH" "" "")
    dravlin_sources(sources ${folder})
    # The programs' and the app module's own files.
    list(FILTER sources EXCLUDE REGEX "/(main|entry)\\.cpp$")
    add_library(dravlin_${folder} STATIC ${sources})
    set_target_properties(dravlin_${folder} PROPERTIES AUTOMOC ON)
    # CMake 3.25 runs moc again when a header that it knows has changed, but not when the glob finds a new one.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/dravlin_${folder}_autogen/timestamp")
    target_include_directories(dravlin_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(dravlin_${folder} PUBLIC ${arg_UNPARSED_ARGUMENTS})
    if(NOT arg_NO_PCH)
        dravlin_use_pch(dravlin_${folder} dravlin_pch)
    endif()
endfunction()
