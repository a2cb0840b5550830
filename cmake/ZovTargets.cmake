# Settings every target of the project gets: warnings, Debian's hardening flags (the set that
# dpkg-buildflags gives with hardening=+all) or the sanitizers when asked for.

function(zov_target_defaults target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                               -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused
                               -Woverloaded-virtual -Wconversion
                               $<$<CONFIG:Debug>:-Werror>)
    endif()
    if(ZOV_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                               -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # _FORTIFY_SOURCE needs the optimiser (glibc warns without it, and Debug builds turn
        # warnings into errors); it is undefined first so that a level set by the compiler or
        # by CXXFLAGS gives way without a warning either.
        target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat
                               -Werror=format-security
                               "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
        target_link_options(${target} PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
    endif()
endfunction()

# What a test program is compiled with beyond the defaults. The code under test comes from the
# libraries, built as the configuration says; the tests' own files need no debug information
# (GoogleTest names the failing line itself) and only the light optimisation
# that fortified calls need, which more than halves what each of them costs to compile.
function(zov_test_compile_options target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
                               "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og;-g0>")
        # Under the sanitizers the reports name the tests' own functions; their lines are the
        # code under test's, which keeps its debug information.
        if(ZOV_SANITIZE)
            target_compile_options(${target} PRIVATE -g0)
        endif()
    endif()
endfunction()

# A GoogleTest program whose tests ctest lists one by one.
function(zov_add_test_program target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    zov_target_defaults(${target})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock
                          GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
                               ZOV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    zov_test_compile_options(${target})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# A target on Qt: moc, and every step between bytes and QString made explicit (source files are
# single-byte text, converted with Latin-1 both ways).
function(zov_qt_target target)
    zov_target_defaults(${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                               QT_NO_CAST_FROM_BYTEARRAY)
endfunction()
