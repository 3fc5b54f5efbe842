# x86-64 UEFI images with clang and lld. The Windows target gives PE/COFF and UEFI's calling convention;
# of MinGW only the headers are used.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-windows-gnu)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(TAMSEL_CXX_HEADERS /usr/lib/gcc/x86_64-w64-mingw32/12-win32/include/c++
    CACHE PATH "The C++ library's headers for MinGW")

# The pool aligns to 8 bytes, not to the 16 that the compiler would assume of "new".
set(CMAKE_CXX_FLAGS_INIT "-isystem ${TAMSEL_CXX_HEADERS} -isystem ${TAMSEL_CXX_HEADERS}/x86_64-w64-mingw32 \
-mno-red-zone -mno-stack-arg-probe -fno-stack-protector -fno-unwind-tables -fnew-alignment=8 \
-ffunction-sections -fdata-sections")
