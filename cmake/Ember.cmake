# Shared compile settings and the helpers that turn one folder into one library or test binary.

function(ember_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)  # designated initialisers may leave fields at their defaults
  if(EMBER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(EMBER_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# EMBER_SANITIZER_SOURCES: added to every executable (the leak suppressions of system libraries).
set(EMBER_SANITIZER_SOURCES)
if(EMBER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(supp "${CMAKE_CURRENT_LIST_DIR}/lsan-system.supp")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${supp}")
  file(READ "${supp}" EMBER_LSAN_SUPPRESSIONS)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/LsanSuppressions.cpp.in" "${CMAKE_BINARY_DIR}/LsanSuppressions.cpp" @ONLY)
  set(EMBER_SANITIZER_SOURCES "${CMAKE_BINARY_DIR}/LsanSuppressions.cpp")
endif()

# ember_library(NAME DIRS dir... [DEPS target...])
# Globs the .cpp files of the given folders; a folder that does not exist yet is skipped.
# A library sees only its own folders and those of the libraries it links: its include root is a
# view in the build tree with a link per folder, so an include up a layer is "file not found".
function(ember_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  set(view "${CMAKE_BINARY_DIR}/include/${name}")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
    get_filename_component(parent "${view}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${view}/${dir}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${dir}" "${view}/${dir}" SYMBOLIC)
    endif()
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${view}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${view}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ember_target_settings(${name})
endfunction()

# The data folder (preferences, logs) of every test: scratch in the build tree. A test that forgets
# to give itself a folder of its own lands here, never in the player's (scripts/test checks that).
# The temporary folder of every test lies there too, so what a test keeps for review or leaves
# behind stays inside the build tree.
set(EMBER_TEST_DATA_FOLDER "${CMAKE_BINARY_DIR}/test-scratch/data")
set(EMBER_TEST_TEMP_FOLDER "${CMAKE_BINARY_DIR}/test-scratch/tmp")
file(MAKE_DIRECTORY "${EMBER_TEST_TEMP_FOLDER}")
set(EMBER_TEST_ENVIRONMENT "EMBERARK_DATA=${EMBER_TEST_DATA_FOLDER}" "TMPDIR=${EMBER_TEST_TEMP_FOLDER}")

# ember_scratch_data_folder(): points EMBERARK_DATA and the temporary folder at the scratch folders
# for every test added so far in the calling directory (the GoogleTest cases of ember_tests get
# them at discovery).
function(ember_scratch_data_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${EMBER_TEST_ENVIRONMENT})
  endforeach()
endfunction()

# ember_tests(NAME DIRS dir... DEPS target...)
# One GoogleTest binary per subsystem; every TEST becomes a CTest case.
function(ember_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${EMBER_SANITIZER_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})  # tests sit above every layer
  target_compile_definitions(${name} PRIVATE
    EMBER_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    EMBER_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  ember_target_settings(${name})
  include(GoogleTest)
  # The discovery script splits list values, so each property here holds one value.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT "EMBERARK_DATA=${EMBER_TEST_DATA_FOLDER}"
                                  ENVIRONMENT_MODIFICATION "TMPDIR=set:${EMBER_TEST_TEMP_FOLDER}")
endfunction()
