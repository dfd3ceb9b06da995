# The Windows build (cross-built with mingw-w64, see cmake/mingw-w64.cmake):
# one static .exe per edition that needs only Windows' own DLLs, a GUI program
# with the game's icon, and UTF-8 as its code page.
if(NOT QUORL_WIN_DEPS)
  message(FATAL_ERROR "QUORL_WIN_DEPS is not set: run scripts/build-windows-deps and pass the folder it prints")
endif()

# Only the static libraries are built; give them the names the build links.
foreach(lib SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${lib} AND TARGET ${lib}-static)
    add_library(${lib} INTERFACE IMPORTED)
    set_target_properties(${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}-static)
  endif()
endforeach()
# A static libepoxy must not declare its functions as DLL imports.
set_property(TARGET PkgConfig::EPOXY APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS EPOXY_PUBLIC=extern)
set_property(TARGET PkgConfig::EPOXY APPEND PROPERTY INTERFACE_LINK_LIBRARIES opengl32 gdi32)

set(QUORL_RC ${CMAKE_SOURCE_DIR}/packaging/windows/quorl.rc)
foreach(edition quorlan quorlcz)
  target_sources(${edition} PRIVATE ${QUORL_RC})
  # SDL must not replace main: the game's own main runs.
  target_compile_definitions(${edition} PRIVATE SDL_MAIN_HANDLED)
  target_link_options(${edition} PRIVATE -static -mwindows $<$<CONFIG:Release>:-s>)
  # Assimp links a bare -lminizip -lz.
  target_link_directories(${edition} PRIVATE ${QUORL_WIN_DEPS}/lib)
endforeach()
set_source_files_properties(${QUORL_RC} PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/windows/quorl.ico;${CMAKE_SOURCE_DIR}/packaging/windows/quorl.manifest")
target_compile_definitions(quorl_sdl PRIVATE SDL_MAIN_HANDLED)
# CLI11 would check --input through std::filesystem, which reads a plain string
# in the C locale there; its stat() takes the UTF-8 the manifest asks for.
target_compile_definitions(quorl_game PRIVATE CLI11_HAS_FILESYSTEM=0)
