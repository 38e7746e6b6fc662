# libFuzzer targets of the readers of outside files (INI files, page layouts, the language table,
# the country and logic-ID lists, form files, the model table and upload files, firmware images),
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer. Only the libraries they need
# are built; the window backend is not.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HELVION_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
endif()
find_package(Threads REQUIRED)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)

helvion_library(vcl)
helvion_library(platform DEPS hv_vcl)
helvion_library(common DEPS hv_vcl hv_platform)
helvion_library(profiles DEPS hv_common hv_vcl hv_platform)
helvion_library(link DEPS hv_common hv_vcl hv_platform)
helvion_library(upgrade DEPS hv_link hv_common hv_vcl)

# One target per folder of fuzz/: fuzz/<name>/<Name>Fuzz.cpp and its seed corpus fuzz/<name>/corpus/.
function(helvion_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/${name}/*.cpp)
  add_executable(fuzz_${name} ${_srcs} ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS} hv_profiles hv_common hv_platform hv_vcl)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

foreach(_target ini layout langtable lists form configfile)
  helvion_fuzz_target(${_target})
endforeach()
# The model table and upload file rules alone, without the rest of the data files' library.
target_sources(fuzz_configfile PRIVATE ${CMAKE_SOURCE_DIR}/datafiles/ConfigFile.cpp)
helvion_fuzz_target(image DEPS hv_upgrade hv_link)
