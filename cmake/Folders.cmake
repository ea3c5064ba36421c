# Sources in a sub-folder `linux` or `windows` are built for that system only.
if(WIN32)
  set(OTHER_SYSTEM linux)
else()
  set(OTHER_SYSTEM windows)
endif()

# add_folder(<target> <folder> [SIGNALS] [EXCLUDE <regex>] [LINKS <library>...])
#
# Makes a static library of every source below <folder>. A sub-folder `ui` is left out, since it is a target of its
# own: that is how the build proves that logic needs no widgets. SIGNALS runs Qt's meta-object compiler.
function(add_folder target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg SIGNALS EXCLUDE LINKS)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.h ${root}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^(ui|${OTHER_SYSTEM})/")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  list(TRANSFORM sources PREPEND ${root}/)
  if(NOT sources MATCHES "\\.cpp")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINKS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  set_target_properties(${target} PROPERTIES AUTOMOC ${arg_SIGNALS})
endfunction()
