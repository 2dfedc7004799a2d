# The QML module Dravlin.Launch: the window with the splash, and the theme and the logo that the splash draws. The
# module Dravlin.Views imports it. The fonts and pictures are compiled in here too, since the program has them first.

# Compiling QML ahead of time costs about two seconds a file.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    set(cachegen NO_CACHEGEN)
endif()

set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")
set_source_files_properties(launch/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
file(GLOB launch_qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" launch/*.qml)
foreach(file IN LISTS launch_qml_files)
    cmake_path(GET file FILENAME name)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_qml_module(dravlin_launch
    URI Dravlin.Launch
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/Dravlin/Launch"
    DEPENDENCIES QtQuick
    QML_FILES ${launch_qml_files}
    ${cachegen})

set(DRAVLIN_FONT_DIRS "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"
    "/usr/share/fonts/truetype/material-design-icons-iconfont" CACHE STRING "Where the fonts to compile in are")
foreach(font Roboto-Regular.ttf Roboto-Medium.ttf Roboto-Bold.ttf MaterialIcons-Regular.ttf)
    find_file(path ${font} PATHS ${DRAVLIN_FONT_DIRS} NO_DEFAULT_PATH NO_CACHE REQUIRED)
    set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS ${font})
    list(APPEND fonts "${path}")
    unset(path)
endforeach()
qt_add_resources(dravlin_launch fonts PREFIX /fonts FILES ${fonts})

file(GLOB_RECURSE images CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/images/*")
qt_add_resources(dravlin_launch images PREFIX / BASE "${PROJECT_SOURCE_DIR}/assets" FILES ${images})
