# Builds the seed database from the table definitions, and compiles both into the app with the migration scripts.
find_program(SQLITE3 sqlite3 REQUIRED)
file(GLOB tables CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/data/*.sql")
file(GLOB migrations CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/migrations/*.sql")

set(seed "${CMAKE_CURRENT_BINARY_DIR}/default.db")
list(TRANSFORM tables REPLACE ".+" ".read '\\0'" OUTPUT_VARIABLE read_tables)
add_custom_command(OUTPUT "${seed}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${seed}"
    COMMAND "${SQLITE3}" -bail "${seed}" ${read_tables}
    DEPENDS ${tables}
    COMMENT "Building the seed database"
    VERBATIM)
set_source_files_properties("${seed}" PROPERTIES QT_RESOURCE_ALIAS assets/data/default.db)

qt_add_resources(dravlin_services seed PREFIX / FILES "${seed}")
qt_add_resources(dravlin_services sql PREFIX / BASE "${PROJECT_SOURCE_DIR}" FILES ${tables} ${migrations})
