# The UEFI images, and what only they link.

# Without a time stamp, two builds give the same bytes.
set(CMAKE_CXX_LINK_EXECUTABLE
    "lld-link /nologo /nodefaultlib /opt:ref /timestamp:0 <LINK_FLAGS> <OBJECTS> <LINK_LIBRARIES> /out:<TARGET>")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .efi)

# tamsel_image(NAME SUBSYSTEM ENTRY SOURCES file... USES library...)
function(tamsel_image Name Subsystem Entry)
  cmake_parse_arguments(PARSE_ARGV 3 Arg "" "" "SOURCES;USES")
  add_executable(${Name} ${Arg_SOURCES} $<TARGET_OBJECTS:compiler-support>)
  target_compile_options(${Name} PRIVATE ${TAMSEL_DIALECT})
  target_link_options(${Name} PRIVATE /subsystem:${Subsystem} /entry:${Entry})
  target_link_libraries(${Name} PRIVATE ${Arg_USES})
endfunction()

add_library(compiler-support OBJECT framework/firmware/CompilerSupport.cpp)
target_compile_options(compiler-support PRIVATE ${TAMSEL_DIALECT} -fno-builtin)

target_sources(framework PRIVATE framework/firmware/Hardware.cpp)

# One build of OpenSSL serves the debug and the release images.
set(TAMSEL_OPENSSL_FOLDER ${PROJECT_BINARY_DIR}/../openssl CACHE PATH "Where OpenSSL is built for the images")
cmake_path(NORMAL_PATH TAMSEL_OPENSSL_FOLDER OUTPUT_VARIABLE OpenSsl)
message(STATUS "Preparing OpenSSL for firmware; the first time takes about a minute")
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-openssl.sh ${OpenSsl} ${TAMSEL_OPENSSL_TARBALL}
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS scripts/build-openssl.sh crypto/firmware/CRuntime.h)

# Objects, not an archive: their definitions must be seen before OpenSSL's own.
add_library(crypto-runtime OBJECT crypto/firmware/CRuntime.cpp crypto/firmware/Library.cpp)
target_compile_options(crypto-runtime PRIVATE ${TAMSEL_DIALECT} -fno-builtin)
foreach(Target crypto crypto-runtime)
  target_include_directories(${Target} SYSTEM PRIVATE ${OpenSsl}/include)
  target_compile_definitions(${Target} PRIVATE SIXTY_FOUR_BIT)
endforeach()
target_link_libraries(crypto PRIVATE ${OpenSsl}/libcrypto.a)

tamsel_image(Tamsel efi_boot_service_driver TamselImageEntry USES policy-driver crypto-runtime)

add_library(application OBJECT setup/firmware/Application.cpp setup/firmware/Heap.cpp setup/firmware/UBootQuirks.cpp)
target_compile_options(application PRIVATE ${TAMSEL_DIALECT})

tamsel_image(Setup efi_application ApplicationEntry SOURCES setup/firmware/Main.cpp USES application setup)

# What the tests start under QEMU.
tamsel_image(Probe efi_application ApplicationEntry SOURCES tests/qemu/Probe.cpp
             USES application setup debug-output crypto crypto-runtime)
