# The QML module Dravlin.Views: every .qml file below src/views, and the C++ classes marked QML_ELEMENT there.
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" views/*.qml)
foreach(file IN LISTS qml_files)
    # The module is flat, so that a view's name is enough to find it.
    cmake_path(GET file FILENAME name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
set_source_files_properties(views/skins/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

# The generated type registrations include headers by their bare names.
file(GLOB_RECURSE headers CONFIGURE_DEPENDS views/*.h)
list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE header_folders)
list(REMOVE_DUPLICATES header_folders)
target_include_directories(dravlin_views PRIVATE ${header_folders})

# Compiling QML ahead of time costs about two seconds a file.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    set(cachegen NO_CACHEGEN)
endif()

set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")
qt_add_qml_module(dravlin_views
    URI Dravlin.Views
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/Dravlin/Views"
    DEPENDENCIES QtQuick
    QML_FILES ${qml_files}
    ${cachegen})

set(DRAVLIN_FONT_DIRS "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"
    "/usr/share/fonts/truetype/material-design-icons-iconfont" CACHE STRING "Where the fonts to compile in are")
foreach(font Roboto-Regular.ttf Roboto-Medium.ttf Roboto-Bold.ttf MaterialIcons-Regular.ttf)
    find_file(path ${font} PATHS ${DRAVLIN_FONT_DIRS} NO_DEFAULT_PATH NO_CACHE REQUIRED)
    set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS ${font})
    list(APPEND fonts "${path}")
    unset(path)
endforeach()
qt_add_resources(dravlin_views fonts PREFIX /fonts FILES ${fonts})

file(GLOB_RECURSE images CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/images/*")
qt_add_resources(dravlin_views images PREFIX / BASE "${PROJECT_SOURCE_DIR}/assets" FILES ${images})

# The C++ that is made of a QML file is mostly the same Qt headers, so a folder's worth is compiled as one.
get_target_property(compiled_qml dravlin_views SOURCES)
list(FILTER compiled_qml INCLUDE REGEX "_qml\\.cpp$")
foreach(file IN LISTS compiled_qml)
    string(REGEX REPLACE ".*/([^/]+)/[^/]+$" "\\1" folder "${file}")
    set_source_files_properties("${file}" PROPERTIES UNITY_GROUP ${folder})
endforeach()
set_target_properties(dravlin_views PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
