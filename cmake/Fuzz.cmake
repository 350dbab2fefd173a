# The fuzz targets of tests/fuzz, built with clang's libFuzzer. All the game's
# code gets the fuzzer's coverage, and AddressSanitizer with
# UndefinedBehaviorSanitizer, so a fault stops a run the moment it happens.
option(ZTK_FUZZ "Also build the fuzz targets of tests/fuzz (clang only)" OFF)
if(ZTK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZTK_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
