# The header-only libraries that both editions share. Emscripten must never see the system's whole
# include folder, so every build gets a folder of links to just these.
set(links ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${links})
foreach(library fmt nlohmann stb tsl utf8cpp)
    find_file(DEXHALL_HEADERS_${library} ${library} PATHS /usr/include /usr/local/include
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${DEXHALL_HEADERS_${library}} ${links}/${library} SYMBOLIC)
endforeach()
add_library(header_libraries INTERFACE)
target_include_directories(header_libraries SYSTEM INTERFACE ${links})

if(NOT EMSCRIPTEN)
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
endif()
