# After make install or make uninstall on this machine: the caches of the file types, the
# menu entries and the icons under datadir are brought up to date, with the tools that are
# there. Into a DESTDIR (a package being built) nothing is done: the package's triggers
# do it where it is installed.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
foreach(step "update-mime-database;${datadir}/mime"
    "update-desktop-database;-q;${datadir}/applications"
    "gtk-update-icon-cache;-q;-t;-f;${datadir}/icons/hicolor")
  list(POP_FRONT step tool)
  find_program(tool_path ${tool} NO_CACHE)
  if(tool_path)
    execute_process(COMMAND ${tool_path} ${step})
  endif()
endforeach()
