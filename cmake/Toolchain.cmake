set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Wrapping integers and unfused floating point give the same results on every machine.
add_compile_options(-fwrapv -ffp-contract=off -fPIC -Wall -Wextra -Wno-missing-field-initializers)
if(NOT CMAKE_BUILD_TYPE AND NOT ZORVANIX_SANITIZE)
  add_compile_options(-O2)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these inside the standard library's string and container code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-array-bounds -Wno-psabi)
endif()

if(ZORVANIX_SANITIZE)
  add_compile_options(-O1 -g1 -fsanitize=${ZORVANIX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZORVANIX_SANITIZE})
endif()
if(ZORVANIX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT ZORVANIX_FUZZ)
  # The standard library comes first, or mold would pull in any archive member that instantiates one of its templates.
  add_link_options(-fuse-ld=mold -lstdc++)
  # Otherwise a program whose code ends just before a page boundary gets a read-only range that is not mapped.
  add_link_options(LINKER:-z,separate-code)
endif()
add_link_options(-Wl,--as-needed)

# Thin archives only point at their objects, so changing one file does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

include_directories(${PROJECT_SOURCE_DIR}/src)
