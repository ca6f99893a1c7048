# The libraries of scripts/packages.txt, as targets.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(library sdl2 egl glesv2 stb libpng freetype2 openal sndfile box2d sqlite3 libcurl libcrypto
        librsvg-2.0 fluidsynth zlib)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL ${library})
endforeach()
