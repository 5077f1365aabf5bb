# The version and release date of the newest entry of debian/changelog: the one place the
# program, the Debian package and the AppStream metainfo take their version from.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)

list(GET changelog_lines 0 changelog_top)
if(NOT changelog_top MATCHES "^vistrano \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line")
endif()
set(VISTRANO_VERSION ${CMAKE_MATCH_1})

# The trailer line of the newest entry: " -- NAME <MAIL>  Fri, 01 Jan 2027 04:00:00 +0000".
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_numbers 01 02 03 04 05 06 07 08 09 10 11 12)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*, ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND month_names ${CMAKE_MATCH_2} month)
    list(GET month_numbers ${month} month)
    set(VISTRANO_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
    break()
  endif()
endforeach()
if(NOT VISTRANO_RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog: no date in its newest entry")
endif()
