set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out fields on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(EMSCRIPTEN)
    # Its standard library has coroutines only under their earlier name. Exceptions are WebAssembly's own:
    # Emscripten's JavaScript way out and back in on every call that may throw costs the start a good part.
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions)
else()
    add_link_options(-fuse-ld=mold)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string that do not exist.
    add_compile_options(-Wno-restrict)
endif()

if(DEXHALL_TESTS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(DEXHALL_FUZZ)
    # Everything is instrumented, but only the fuzzers link libFuzzer's own main. Clang 14 cannot emit the
    # check of calls through function pointers in a coroutine.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
