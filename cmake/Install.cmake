# The programs find their resources and each other in their own folder, so all go into one, with links in bin/.
include(GNUInstallDirs)
set(home lib/zorvanix)
get_property(programs GLOBAL PROPERTY ZORVANIX_PROGRAMS)
add_custom_target(programs DEPENDS ${programs} resources)

install(TARGETS ${programs} DESTINATION ${home})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/000 ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bmp DESTINATION ${home})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qindor.ini DESTINATION ${home} OPTIONAL)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
foreach(program ${programs})
  file(CREATE_LINK ../${home}/${program} ${CMAKE_BINARY_DIR}/links/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/links/ DESTINATION bin)

install(FILES packaging/zorvanix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zorvanix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md data/SOURCES.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvanix)
