find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(Boost 1.74 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
# Only the tests' own web servers use it.
pkg_check_modules(Http REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# Name lookups that a deadline and a stop can end: the system's resolver blocks its thread.
pkg_check_modules(Ares REQUIRED IMPORTED_TARGET libcares)

# These two bring preprocessor flags. Every file gets them, so that one precompiled header fits all targets.
add_compile_options(${SDL_CFLAGS_OTHER} ${Http_CFLAGS_OTHER})
