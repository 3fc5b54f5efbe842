# The dialect of everything that can run in firmware, on the host as in an image. Nothing runs an
# image's global constructors or destructors, so there must be none.
set(TAMSEL_DIALECT -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-c++-static-destructors -Wglobal-constructors)

# tamsel_library(FOLDER [USES folder...]): a library of the folder's portable sources.
function(tamsel_library Folder)
  cmake_parse_arguments(PARSE_ARGV 1 Arg "" "" USES)
  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${Folder}/*.cpp)
  list(FILTER Sources EXCLUDE REGEX "/(firmware|host)/")
  add_library(${Folder} STATIC ${Sources})
  target_compile_options(${Folder} PRIVATE ${TAMSEL_DIALECT})
  target_link_libraries(${Folder} PUBLIC ${Arg_USES})
endfunction()
