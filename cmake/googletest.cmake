# Provides GTest::gtest_main: the installed GoogleTest if there is one, else its sources, fetched into the build
# folder. Nothing is installed on the system, and no special rights are needed.
find_package(GTest CONFIG QUIET)
if(GTest_FOUND)
  return()
endif()

# Where apt exists, take the distribution's own source package. Private lists make this work without root.
set(apt_folder ${PROJECT_BINARY_DIR}/googletest-package)
set(packaged_sources ${apt_folder}/usr/src/googletest)
find_program(APT_GET apt-get)
if(APT_GET AND NOT EXISTS ${packaged_sources})
  message(STATUS "Downloading the googletest package")
  file(MAKE_DIRECTORY ${apt_folder}/lists/partial)
  set(apt "${APT_GET} -qq -o Dir::State::Lists=\"$PWD/lists\" -o Dir::Cache=\"$PWD\"")
  execute_process(COMMAND sh -c "${apt} update; ${apt} download googletest && dpkg-deb -x googletest_*.deb ."
                  WORKING_DIRECTORY ${apt_folder})
  file(REMOVE_RECURSE ${apt_folder}/lists)
endif()

include(FetchContent)
if(EXISTS ${packaged_sources})
  FetchContent_Declare(googletest SOURCE_DIR ${packaged_sources})
else()
  FetchContent_Declare(googletest GIT_REPOSITORY https://github.com/google/googletest.git
                                  GIT_TAG f8d7d77c06936315286eb55f8de22cd23c188571) # 1.14.0
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(googletest)
# Its warnings are not this project's.
target_compile_options(gtest PRIVATE -w)
get_target_property(gtest_headers gtest INTERFACE_INCLUDE_DIRECTORIES)
set_target_properties(gtest PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${gtest_headers}")
