# Unity builds: a target's sources compiled a few at a time, each batch one translation unit.
# Most of a file's compile time goes to the Qt, GoogleTest and standard headers it includes;
# a batch reads them once for all its files.
#
# CMake's own unity build names each member by its absolute path, so a fresh clone elsewhere
# misses the compiler cache's direct mode and is served only after the preprocessor has run
# on every batch (ccache's base folder and -fmacro-prefix-map make its output the same):
# about 20 s more for build/test and build/asan on two processors. These batch files name
# their members relative to themselves instead, and such a clone is served directly.
#
# Files are batched folder by folder, so a new file changes the batches of its own folder
# alone. A file with compile definitions or options of its own, or marked
# SKIP_UNITY_BUILD_INCLUSION, is compiled by itself. A batched file is taken out of every
# target of its folder, so a file two targets share belongs in a library of its own.
option(TAMSEL_UNITY_BUILD "Compile each target's sources a batch at a time" ON)
set(TAMSEL_UNITY_BATCH_SIZE 8 CACHE STRING "The most files of one folder in one batch")

# tamsel_write_if_changed(<file> <content>): leaves the file as it is when its content is the
# same, so configuring again rebuilds nothing.
function(tamsel_write_if_changed file content)
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${file}" "${content}")
  endif()
endfunction()

# tamsel_unity_build(<target>): replaces the target's C++ sources by batch files.
function(tamsel_unity_build target)
  if(NOT TAMSEL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch_dir "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}")
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    if(NOT path MATCHES "\\.cpp$" OR NOT EXISTS "${path}")
      continue()
    endif()
    get_source_file_property(definitions "${source}" COMPILE_DEFINITIONS)
    get_source_file_property(options "${source}" COMPILE_OPTIONS)
    get_source_file_property(alone "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(definitions OR options OR alone)
      continue()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED members_${key})
      list(APPEND folders "${folder}")
    endif()
    list(APPEND members_${key} "${path}")
  endforeach()

  set(batches "")
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(RELATIVE_PATH folder_name "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder_name}" name)
    list(SORT members_${key})
    list(LENGTH members_${key} count)
    # As few batches as the size allows, as even as they can be.
    math(EXPR batch_count "(${count} + ${TAMSEL_UNITY_BATCH_SIZE} - 1) / ${TAMSEL_UNITY_BATCH_SIZE}")
    math(EXPR last_batch "${batch_count} - 1")
    foreach(batch RANGE ${last_batch})
      set(batch_file "${batch_dir}/${name}_${batch}.cpp")
      set(content "// Generated: files of ${folder_name} compiled as one.\n")
      math(EXPR first "${batch} * ${count} / ${batch_count}")
      math(EXPR end "(${batch} + 1) * ${count} / ${batch_count} - 1")
      foreach(index RANGE ${first} ${end})
        list(GET members_${key} ${index} member)
        file(RELATIVE_PATH relative "${batch_dir}" "${member}")
        string(APPEND content "#include \"${relative}\"\n")
        set_source_files_properties("${member}" PROPERTIES HEADER_FILE_ONLY ON)
      endforeach()
      tamsel_write_if_changed("${batch_file}" "${content}")
      list(APPEND batches "${batch_file}")
    endforeach()
  endforeach()
  target_sources(${target} PRIVATE ${batches})
endfunction()
