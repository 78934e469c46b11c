# The libraries, all from the packages of tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer libpng glesv2 freetype2 openssl)
# Only its headers: the host loads the library itself when the network is first needed.
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
