# The resource libraries beside the programs: packed from data/ and computed by tools/generators/.

find_sources(packer_sources tools/packer)
add_executable(packer ${packer_sources})
target_link_libraries(packer PRIVATE platform)
target_include_directories(packer PRIVATE ${PROJECT_SOURCE_DIR}/tools)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
file(CONFIGURE OUTPUT data.list CONTENT "${data_files}" @ONLY) # changes when a file is removed
add_custom_command(OUTPUT data.stamp
  COMMAND packer ${PROJECT_SOURCE_DIR}/data ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  COMMAND ${CMAKE_COMMAND} -E touch data.stamp
  DEPENDS packer ${data_files} ${CMAKE_BINARY_DIR}/data.list
  COMMENT "Packing data")
add_custom_target(packed_data DEPENDS data.stamp)
add_custom_target(resources ALL)

add_library(generator_main OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/generators/generator.cpp)
target_include_directories(generator_main PRIVATE ${PROJECT_SOURCE_DIR}/tools)

# The target <library>_resources: the packed data, and the output of the generators of this library and those it uses.
function(add_folder_resources library)
  add_tools(generators generate tools/generators/${library} ${library})
  set(stamps)
  foreach(generator ${generators})
    target_link_libraries(${generator} PRIVATE generator_main)
    add_custom_command(OUTPUT ${generator}.stamp
      COMMAND ${generator} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
      COMMAND ${CMAKE_COMMAND} -E touch ${generator}.stamp
      DEPENDS ${generator}
      COMMENT "Running ${generator}")
    list(APPEND stamps ${generator}.stamp)
  endforeach()
  add_custom_target(${library}_resources DEPENDS ${stamps})
  list(TRANSFORM ARGN APPEND _resources)
  add_dependencies(${library}_resources packed_data ${ARGN})
  add_dependencies(resources ${library}_resources)
endfunction()
