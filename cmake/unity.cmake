# Unity builds: a target's sources compiled a few at a time, each batch one translation unit.
# Most of a file's compile time goes to the Qt, GoogleTest and standard headers it includes;
# a batch reads them once for all its files.
#
# CMake writes the batch files (UNITY_BUILD in its GROUP mode); the groups are a folder's
# files, so a new file changes the batches of its own folder alone, and only files of one
# folder share their anonymous namespaces. A folder's lone file is compiled by itself, as is
# a file CMake leaves out of batches: one with compile definitions or options of its own, or
# marked SKIP_UNITY_BUILD_INCLUSION.
option(TAMSEL_UNITY_BUILD "Compile each target's sources a batch at a time" ON)
set(TAMSEL_UNITY_BATCH_SIZE 8 CACHE STRING "The most files of one folder in one batch")

# tamsel_unity_build(<target>): compiles the target's C++ sources a batch at a time.
function(tamsel_unity_build target)
  if(NOT TAMSEL_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # The batch files include their members by absolute path, which __FILE__ would carry into
  # the compiler cache's key; relative to the tree, a clone elsewhere is served from it.
  target_compile_options(${target} PRIVATE "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    # The files CMake compiles by themselves take no place in a batch.
    get_source_file_property(definitions "${source}" COMPILE_DEFINITIONS)
    get_source_file_property(options "${source}" COMPILE_OPTIONS)
    get_source_file_property(alone "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(NOT path MATCHES "\\.cpp$" OR definitions OR options OR alone)
      continue()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED members_${key})
      list(APPEND folders "${folder}")
    endif()
    list(APPEND members_${key} "${source}")
  endforeach()

  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(RELATIVE_PATH folder_name "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder_name}" name)
    list(SORT members_${key})
    list(LENGTH members_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # As few batches as the size allows, as even as they can be.
    math(EXPR batch_count "(${count} + ${TAMSEL_UNITY_BATCH_SIZE} - 1) / ${TAMSEL_UNITY_BATCH_SIZE}")
    math(EXPR last_batch "${batch_count} - 1")
    foreach(batch RANGE ${last_batch})
      math(EXPR first "${batch} * ${count} / ${batch_count}")
      math(EXPR end "(${batch} + 1) * ${count} / ${batch_count} - 1")
      foreach(index RANGE ${first} ${end})
        list(GET members_${key} ${index} member)
        set_source_files_properties("${member}" PROPERTIES UNITY_GROUP "${name}_${batch}")
      endforeach()
    endforeach()
  endforeach()
endfunction()
