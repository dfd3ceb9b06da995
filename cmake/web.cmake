# The browser build (emscripten): the libraries come from scripts/build-web-deps
# (CMAKE_PREFIX_PATH points there); the header-only ones are Debian's, copied
# aside so that none of the desktop's system headers reach the compiler.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(assimp CONFIG REQUIRED)

set(QUORL_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
foreach(dir glm nlohmann CLI stb)
  if(NOT EXISTS ${QUORL_WEB_HEADERS}/${dir})
    file(COPY /usr/include/${dir} DESTINATION ${QUORL_WEB_HEADERS})
  endif()
endforeach()

# The names the desktop build uses, over the browser's static libraries.
function(quorl_web_target name)
  if(NOT TARGET ${name})
    add_library(${name} INTERFACE IMPORTED)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
quorl_web_target(SDL2::SDL2 SDL2::SDL2-static)
quorl_web_target(SDL2_mixer::SDL2_mixer SDL2_mixer::SDL2_mixer-static)
quorl_web_target(SDL2_ttf::SDL2_ttf SDL2_ttf::SDL2_ttf-static)
foreach(name glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 PkgConfig::STB PkgConfig::EPOXY)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${QUORL_WEB_HEADERS})
endforeach()
# Debian's libstb is a desktop library: the browser compiles the two parts the game uses.
file(WRITE ${CMAKE_BINARY_DIR}/stb_parts.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb/stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_image_write.h>\n")
add_library(quorl_web_stb STATIC ${CMAKE_BINARY_DIR}/stb_parts.c)
target_include_directories(quorl_web_stb PRIVATE ${QUORL_WEB_HEADERS})
target_compile_options(quorl_web_stb PRIVATE -w)
target_link_libraries(PkgConfig::STB INTERFACE quorl_web_stb)

# CLI11, nlohmann-json and Assimp report errors by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Assimp's targets name zlib and minizip bare (-lz -lminizip).
foreach(dir ${CMAKE_PREFIX_PATH})
  add_link_options(-L${dir}/lib)
endforeach()
set(CMAKE_EXECUTABLE_SUFFIX ".js")

# Link options of the two games: WebGL2 only, the media come from a separate
# package the page loads (shared by both editions), the progress lives in IndexedDB.
function(quorl_web_game target)
  target_link_options(${target} PRIVATE
    -sUSE_SDL=0 -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
    -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency]"
    # SDL2's audio needs these helpers of emscripten's JS library; written as a
    # file because CMake and Ninja mangle the dollar signs.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json")
endfunction()
