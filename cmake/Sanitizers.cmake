# Under the leak checker every program of the build carries the suppressions of scripts/leaks.supp as its defaults,
# so that the generators run by the build and the tests pass without LSAN_OPTIONS. A suppressions file that
# LSAN_OPTIONS names is read as well.
function(add_leak_suppressions)
  if(NOT ZORVANIX_SANITIZE MATCHES "address|leak")
    return()
  endif()
  set(list ${PROJECT_SOURCE_DIR}/scripts/leaks.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} lines REGEX "^[a-z_]+:")
  list(JOIN lines "\\n" suppressions)
  file(CONFIGURE OUTPUT leak_suppressions.cpp
       CONTENT "extern \"C\" const char* __lsan_default_suppressions() { return \"@suppressions@\\n\"; }\n" @ONLY)
  add_library(leak_suppressions OBJECT ${CMAKE_BINARY_DIR}/leak_suppressions.cpp)
  get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:leak_suppressions>)
    endif()
  endforeach()
endfunction()
