# Compiles a locale whose numbers have a decimal comma into the build directory, for `target` to test with.
function(velkor_decimal_comma_locale target)
    find_program(LOCALEDEF localedef REQUIRED)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/locales)
    set(name de_DE.ISO-8859-1)
    add_custom_command(
        OUTPUT ${directory}/${name}/LC_NUMERIC
        COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
        COMMAND ${LOCALEDEF} --inputfile=de_DE --charmap=ISO-8859-1 ${directory}/${name}
        VERBATIM)
    target_sources(${target} PRIVATE ${directory}/${name}/LC_NUMERIC)
    set_source_files_properties(support/DecimalCommaLocale.cpp PROPERTIES
        COMPILE_DEFINITIONS "LOCALE_DIRECTORY=\"${directory}\";LOCALE_NAME=\"${name}\"")
endfunction()
