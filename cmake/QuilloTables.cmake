# Content tables: tab-separated data files compiled into the program.
#
#   quillo_tables(TARGET HEADER path/of/header.h NAMESPACE ns TABLES file.tsv...)
#
# Each file becomes a source of TARGET that defines the table function named
# after the file in upper snake case (tables/story_wordings.tsv →
# STORY_WORDINGS()) in namespace ns. The header declares the row struct and
# `std::span<const Row> STORY_WORDINGS();`. A malformed row stops the build
# with "file:line: reason".
function(quillo_tables target)
  cmake_parse_arguments(ARG "" "HEADER;NAMESPACE" "TABLES" ${ARGN})
  foreach(source ${ARG_TABLES})
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
    get_filename_component(stem ${source} NAME_WE)
    string(TOUPPER ${stem} function)
    string(MAKE_C_IDENTIFIER ${shown} unique)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/tables/${unique}.cpp)
    add_custom_command(
      OUTPUT ${output}
      COMMAND quillo_table_compiler --in ${source} --name ${shown} --out ${output}
              --header ${ARG_HEADER} --namespace ${ARG_NAMESPACE} --function ${function}
      DEPENDS quillo_table_compiler ${source}
      COMMENT "Compiling the table ${shown}"
      VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endforeach()
endfunction()

# The layers, lowest first (see the top-level CMakeLists.txt). A folder may
# include from its own layer and the ones below it, never from above: the
# check runs at configure time, so an include that runs back up stops the
# build before anything compiles. Installed npm packages are not ours to check.
#   quillo_check_includes(FOLDER folder ALLOWED prefix...)
function(quillo_check_includes)
  cmake_parse_arguments(ARG "" "FOLDER" "ALLOWED" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.h
       ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/node_modules/")
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
      set(allowed FALSE)
      foreach(prefix ${ARG_ALLOWED})
        string(FIND "${included}" "${prefix}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
        message(FATAL_ERROR "${shown}: includes \"${included}\", which lies outside the layers "
                            "below ${ARG_FOLDER}/ (${ARG_ALLOWED})")
      endif()
    endforeach()
  endforeach()
endfunction()
