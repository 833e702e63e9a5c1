#!/usr/bin/env bash
# Builds the web build's libraries (zlib, zstd, pugixml, libpng, libjpeg, libwebp, SDL2, SDL2_image,
# SDL2_mixer) from Debian's source packages with emscripten, once, into a cache outside the source tree.
# Prints nothing when the cache is already complete. Usage: tools/web/build-deps.sh CACHE_DIR [check]
# (check: builds nothing, succeeds when the cache is complete)
set -euo pipefail
cache=${1:?cache folder}
jobs=${JOBS:-$(nproc)}
prefix=$cache/prefix
mkdir -p "$cache/src" "$cache/build" "$prefix"
export NODE_PATH=/usr/share/nodejs
# The source packages come from the cache's own apt configuration (tools/web/install.sh).
export APT_CONFIG=$cache/apt/apt.conf

# Release versions: security updates come and go on the mirror, these stay (the newest is taken, with a
# line saying so, when one is gone all the same).
sources=(zlib=1:1.2.13.dfsg-1 libzstd=1.5.4+dfsg2-5 pugixml=1.13-0.2 libsdl2=2.26.5+dfsg-1
    libsdl2-image=2.6.3+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 libpng1.6=1.6.39-2+deb12u5 libjpeg-turbo=1:2.1.5-2
    libwebp=1.2.4-0.2+deb12u1)

# The flags every library is built with; a change rebuilds them all.
flags="-O2"
stamp_of() { echo "$1 $flags"; }

source_dir() { # package=version -> the unpacked folder (of whichever version was fetched)
    local name=${1%%=*} version=${1#*=}
    version=${version#*:}
    local exact=$cache/src/$name-${version%-*}
    if [[ ! -d $exact ]]; then
        local any
        any=$(find "$cache/src" -maxdepth 1 -type d -name "$name-[0-9]*" | sort | tail -1)
        [[ -n $any ]] && exact=$any
    fi
    echo "$exact"
}

fetch() {
    local dir
    dir=$(source_dir "$1")
    [[ -d $dir ]] && return
    local log=$cache/src/${1%%=*}.log
    (cd "$cache/src" && apt-get source -qq "$1" >/dev/null 2>"$log") && return
    echo "web deps: $1 is not on the mirror; taking its newest version" >&2
    (cd "$cache/src" && apt-get source -qq "${1%%=*}" >/dev/null 2>>"$log") || {
        echo "cannot fetch the source package ${1%%=*} (see $log)" >&2
        exit 1
    }
}

cmake_build() { # package=version, cmake source subfolder, cmake options...
    local package=$1 sub=$2
    shift 2
    local name=${package%%=*} stampfile=$prefix/.built-${package%%=*}
    [[ -f $stampfile && $(cat "$stampfile") == "$(stamp_of "$package")" ]] && return
    fetch "$package"
    echo "web deps: building $package"
    local build=$cache/build/$name
    rm -rf "$build"
    emcmake cmake -S "$(source_dir "$package")/$sub" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 && cmake --install "$build" >>"$build.log" 2>&1 ||
        { tail -30 "$build.log" >&2; exit 1; }
    stamp_of "$package" >"$stampfile"
}

# zlib's CMake file wants Windows resources the Debian source leaves out: its plain sources suffice.
zlib_build() {
    local package=$1 stampfile=$prefix/.built-zlib
    [[ -f $stampfile && $(cat "$stampfile") == "$(stamp_of "$package")" ]] && return
    fetch "$package"
    echo "web deps: building $package"
    local src build=$cache/build/zlib
    src=$(source_dir "$package")
    rm -rf "$build" && mkdir -p "$build" "$prefix/include" "$prefix/lib"
    for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
        trees uncompr zutil; do
        emcc $flags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src/$file.c" -o "$build/$file.o"
    done
    emar rcs "$prefix/lib/libz.a" "$build"/*.o
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
    stamp_of "$package" >"$stampfile"
}

if [[ ${2:-} == check ]]; then
    for package in "${sources[@]}"; do
        name=${package%%=*}
        [[ $(cat "$prefix/.built-$name" 2>/dev/null) == "$(stamp_of "$package")" ]] || exit 1
    done
    [[ -d $prefix/include/fast_float ]]
    exit
fi

zlib_build "${sources[0]}"
cmake_build "${sources[1]}" build/cmake -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_SHARED=OFF \
    -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF
cmake_build "${sources[2]}" . -DPUGIXML_BUILD_TESTS=OFF
cmake_build "${sources[6]}" . -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF
# Its size checks misread emscripten's objects; wasm32 sizes given.
cmake_build "${sources[7]}" . -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
# The decoder only: the packages' pictures are lossless WebP (tools/web/pack-content.sh).
cmake_build "${sources[8]}" . -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
    -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF \
    -DWEBP_USE_THREAD=OFF
# Only what the game uses: video, events, audio and timers, without threads.
cmake_build "${sources[3]}" . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF
# "Vendored" keeps its CMake package from asking for libjpeg and libpng, which stb_image replaces.
cmake_build "${sources[4]}" . -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build "${sources[5]}" . -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB

# Header only, from the Debian package: copied so the cross build sees no host headers.
mkdir -p "$prefix/include"
cp -r /usr/include/fast_float "$prefix/include/"
