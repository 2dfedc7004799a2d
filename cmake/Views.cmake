# The QML module Dravlin.Views: every .qml file below src/views, and the C++ classes marked QML_ELEMENT there.
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" views/*.qml)
foreach(file IN LISTS qml_files)
    # The module is flat, so that a view's name is enough to find it.
    cmake_path(GET file FILENAME name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()

# The generated type registrations include headers by their bare names.
file(GLOB_RECURSE headers CONFIGURE_DEPENDS views/*.h)
list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE header_folders)
list(REMOVE_DUPLICATES header_folders)
target_include_directories(dravlin_views PRIVATE ${header_folders})

qt_add_qml_module(dravlin_views
    URI Dravlin.Views
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/Dravlin/Views"
    DEPENDENCIES QtQuick
    # The theme and the logo, which the window opened with.
    IMPORTS Dravlin.Launch
    QML_FILES ${qml_files}
    ${cachegen})

# The C++ that is made of a QML file is mostly the same Qt headers, so a folder's worth is compiled as one.
get_target_property(compiled_qml dravlin_views SOURCES)
list(FILTER compiled_qml INCLUDE REGEX "_qml\\.cpp$")
foreach(file IN LISTS compiled_qml)
    string(REGEX REPLACE ".*/([^/]+)/[^/]+$" "\\1" folder "${file}")
    set_source_files_properties("${file}" PROPERTIES UNITY_GROUP ${folder})
endforeach()
set_target_properties(dravlin_views PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
