# The fuzz targets of tests/fuzz, built with clang's libFuzzer. They come with
# ZTK_SANITIZE, so a fault stops a run the moment it happens, and all the
# game's code gets the fuzzer's coverage.
option(ZTK_FUZZ "Also build the fuzz targets of tests/fuzz (clang only; brings ZTK_SANITIZE)"
       OFF)
if(ZTK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZTK_FUZZ needs clang: configure with CC=clang-14 CXX=clang++-14")
    endif()
    set(ZTK_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
