find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What every layer may use. glm, cereal and JSON are headers in the system's include path.
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
add_library(shared_libraries INTERFACE)
target_link_libraries(shared_libraries INTERFACE PkgConfig::FMT Threads::Threads)
target_compile_definitions(shared_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine sees.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal sndfile freetype2 stb theoradec ogg pugixml libcurl libzip spdlog)
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::WRAPPED tinygltf Recast Detour DetourCrowd ${CMAKE_DL_LIBS})
