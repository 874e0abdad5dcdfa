# The names of an installation for the build, read from the one list the
# programs use, core/folders/install_layout.h: each line
#   inline const std::string Name = "value";
# of the header becomes the variable KVR_LAYOUT_Name ("value"). The build
# names the programs (apps/) and lays out the setup folder (data/setup/) with
# them. CMake runs again when the header changes.
set(kvr_layout_header ${CMAKE_CURRENT_LIST_DIR}/install_layout.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kvr_layout_header})

set(kvr_layout_line "^inline const std::string ([A-Za-z0-9_]+) = \"([^\"]*)\";")
file(STRINGS ${kvr_layout_header} kvr_layout_lines ENCODING UTF-8 REGEX "${kvr_layout_line}")
foreach(line IN LISTS kvr_layout_lines)
  string(REGEX MATCH "${kvr_layout_line}" line "${line}")
  set(KVR_LAYOUT_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# The names the build uses must be there.
foreach(name MainProgram InstallerProgram Uninstaller SystemFile MatrixFile UsersManual Description Agreement
             RepairInstructions)
  if(NOT KVR_LAYOUT_${name})
    message(FATAL_ERROR "${kvr_layout_header} names no ${name} on a line of the form "
                        "'inline const std::string ${name} = \"...\";'")
  endif()
endforeach()
