# dexhall_folder(<name> [OBJECT] USES <targets...>)
#
# Makes the sources of the current folder, but for a main.cpp, one library.
# A platform backend is an OBJECT library: it
# defines what the neutral headers declare, and each program links exactly one.
function(dexhall_folder name)
    cmake_parse_arguments(folder "OBJECT" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(folder_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${folder_USES})
endfunction()
