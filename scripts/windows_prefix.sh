# The recipe of the static prefix scripts/windows builds Tavorin against:
# the source packages and how each is built. Sourced by scripts/windows,
# which keys the prefix by this file's content, so that only a change here
# or in the toolchain file rebuilds the libraries.
#
# Its caller sets PREFIX, WORK, JOBS, TRIPLET and TOOLCHAIN and defines
# apt_, the apt of the source packages.

# Debian's source packages, by source name.
SOURCES=(qt6-base libogg flac libvorbis opus libsndfile ffmpeg fftw3 qm-dsp taglib googletest)

# The MinGW compilers of the POSIX threads flavour, as the toolchain file
# names them, for the libraries built with autotools or make.
export CC="$TRIPLET-gcc-posix" CXX="$TRIPLET-g++-posix" AR="$TRIPLET-gcc-ar-posix" RANLIB="$TRIPLET-gcc-ranlib-posix"

# Unpacks source package $1 into $WORK/src/$1 with Debian's patches applied.
unpack() {
    local package="$1"
    local dir="$WORK/src/$package"
    [ -d "$dir" ] && return 0
    mkdir -p "$WORK/download/$package" "$WORK/src"
    (
        cd "$WORK/download/$package"
        # A missing signature or Debian diff is not fatal here: what the
        # unpacking needs is checked there, and what apt said is shown when
        # it fails.
        apt_ apt-get source -q --download-only "$package" >apt.log 2>&1 || true
        failed() {
            cat apt.log "$@" >&2
            echo "The source package $package could not be downloaded or unpacked (above, what apt said)" >&2
            exit 1
        }
        if [ "$package" = qm-dsp ]; then
            # Debian's diff of qm-dsp is missing from the archive; its
            # upstream tarball builds as it is.
            local tarball
            tarball="$(ls qm-dsp_*.orig.tar.gz 2>/dev/null)" || failed
            mkdir -p "$dir.part"
            tar -xzf "$tarball" -C "$dir.part" --strip-components=1
        else
            dpkg-source --no-check -x ./*.dsc "$dir.part" >unpack.log 2>&1 || failed unpack.log
        fi
    )
    mv "$dir.part" "$dir"
    # Linked statically, each library travels inside the programs, and its
    # licence with the installer: Debian's full account of its copyrights
    # where the package has one, else the upstream licence.
    local notice="$dir/debian/copyright"
    [ -f "$notice" ] || notice="$dir/COPYING"
    install -D -m 644 "$notice" "$PREFIX/share/licenses/$package/copyright"
}

# Runs step $1 (a function named build_$1) once per prefix.
step() {
    local stamp="$WORK/done/$1"
    [ -f "$stamp" ] && return 0
    echo "Building $1 for Windows" >&2
    local start=$SECONDS
    rm -rf "$WORK/build/$1"
    mkdir -p "$WORK/build/$1" "$WORK/done"
    "build_$1"
    echo "$1: $((SECONDS - start)) s" | tee -a "$WORK/times" >&2
    touch "$stamp"
}

# Configures, builds and installs the CMake project in $1 into the prefix,
# with any further arguments passed to CMake.
cmake_install() {
    local source="$1"
    shift
    local build="$WORK/build/${FUNCNAME[1]#build_}"
    cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$build.configure.log" 2>&1
    nice -n 10 cmake --build "$build" --parallel "$JOBS" >"$build.log" 2>&1
    cmake --install "$build" >/dev/null
}

# Configures, builds and installs the autotools project in $1.
autotools_install() {
    local source="$1"
    shift
    local build="$WORK/build/${FUNCNAME[1]#build_}"
    (
        cd "$build"
        "$source/configure" --host="$TRIPLET" --prefix="$PREFIX" \
            --enable-static --disable-shared "$@" >"$build.configure.log" 2>&1
        nice -n 10 make -j "$JOBS" >"$build.log" 2>&1
        make install >/dev/null
    )
}

# Core, Gui, Widgets, Network (for its local sockets alone), Test and the
# windows and offscreen platforms; the host tools (moc, rcc, uic) are
# Debian's own of the same version. Debian's source has no wintab, so no
# tablet events; DirectWrite 3 needs Direct2D to link. The offscreen
# platform draws text through FreeType. What Tavorin and the dialogs Qt
# opens for it never use is left out, which shortens the longest step of
# a build from nothing by a fifth.
build_qtbase() {
    unpack qt6-base
    local unused=(
        sql dbus printsupport concurrent xml opengl vulkan tabletevent direct2d directwrite3
        http networkproxy socks5 udpsocket networkdiskcache dnslookup
        topleveldomain networklistmanager sctp brotli gssapi sspi dtls ocsp
        pdf textodfwriter textmarkdownreader textmarkdownwriter movie gif jpeg sessionmanager
        tuiotouch undocommand graphicsview mdiarea calendarwidget datetimeedit colordialog
        fontdialog fontcombobox wizard dockwidget columnview syntaxhighlighter dial lcdnumber
        splashscreen toolbox keysequenceedit commandlinkbutton datawidgetmapper errormessage)
    local off=()
    for feature in "${unused[@]}"; do off+=("-DFEATURE_$feature=OFF"); done
    cmake_install "$WORK/src/qt6-base" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_static_runtime=ON \
        -DINPUT_ssl=no -DINPUT_opengl=no "${off[@]}" \
        -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
        -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_icu=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF
}

build_ogg() {
    unpack libogg
    cmake_install "$WORK/src/libogg" -DINSTALL_DOCS=OFF
}

# MinGW has no libssp here, which fortified functions and the stack
# protector need.
build_flac() {
    unpack flac
    cmake_install "$WORK/src/flac" -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF \
        -DWITH_FORTIFY_SOURCE=OFF -DWITH_STACK_PROTECTOR=OFF -DWITH_OGG=ON
}

build_vorbis() {
    unpack libvorbis
    cmake_install "$WORK/src/libvorbis"
}

# Opus's release tarball lacks parts of its CMake build, so autotools; it
# fortifies where it can, and fortified functions need libssp too.
build_opus() {
    unpack opus
    autotools_install "$WORK/src/opus" --disable-doc --disable-extra-programs \
        --disable-stack-protector CFLAGS="-O2 -D_FORTIFY_SOURCE=0"
}

# MPEG audio is FFmpeg's: libsndfile reads without it.
build_sndfile() {
    unpack libsndfile
    cmake_install "$WORK/src/libsndfile" -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF \
        -DENABLE_STATIC_RUNTIME=ON -DCMAKE_C_FLAGS=-DFLAC__NO_DLL
}

# FFmpeg with what the decoder (audio/ffmpeg_decoder.cpp) reads alone: the
# demuxers it allows (its "mpeg" is configure's mpegps), their parsers, the
# decoders of the audio codecs those containers carry (MPEG audio in
# floating point, and AC-3 for the videos of DVDs and broadcasts), and
# libswresample. No programs, devices, network, encoders, filters,
# hardware acceleration or external libraries, and so no part under the
# GPL: the build is LGPL-2.1-or-later, which the About box reads from it.
# Windows' own threads make a codec's one-time set-up safe when files are
# decoded in parallel; its SIMD code, in nasm, is chosen for the processor
# at run time.
build_ffmpeg() {
    unpack ffmpeg
    local build="$WORK/build/ffmpeg"
    local decoders=(aac aac_latm ac3 eac3 alac wavpack ape wmav1 wmav2 wmapro wmalossless
        mp1float mp2float mp3float vorbis opus flac 'pcm_*')
    (
        cd "$build"
        "$WORK/src/ffmpeg/configure" --prefix="$PREFIX" --target-os=mingw32 --arch=x86_64 \
            --enable-cross-compile --cross-prefix="$TRIPLET-" --cc="$CC" --ar="$AR" --ranlib="$RANLIB" \
            --pkg-config=pkg-config --enable-static --disable-shared --disable-debug \
            --disable-autodetect --enable-w32threads --disable-programs --disable-doc \
            --disable-network --disable-avdevice --disable-avfilter --disable-swscale \
            --disable-everything \
            --enable-demuxer=mov,matroska,asf,wv,ape,ogg,flac,mp3,aac,wav,aiff,caf,avi,mpegps,mpegts \
            --enable-parser=aac,aac_latm,ac3,flac,mpegaudio,opus,vorbis \
            --enable-decoder="$(IFS=,; echo "${decoders[*]}")" >"$build.configure.log" 2>&1
        nice -n 10 make -j "$JOBS" >"$build.log" 2>&1
        make install >/dev/null
    )
}

# Double precision with SSE2 codelets: AVX needs 32-byte stack alignment,
# which MinGW does not keep on 64-bit Windows. Windows has no aligned
# malloc FFTW knows of from GCC, so FFTW aligns its own.
build_fftw() {
    unpack fftw3
    cmake_install "$WORK/src/fftw3" -DBUILD_TESTS=OFF -DENABLE_SSE2=ON -DDISABLE_FORTRAN=ON \
        -DCMAKE_C_FLAGS=-DWITH_OUR_MALLOC
}

# qm-dsp with the flags of its own MinGW makefile, and the toolchain file's
# for C++, installed the way Debian lays it out.
build_qmdsp() {
    unpack qm-dsp
    local source="$WORK/src/qm-dsp"
    (
        cd "$source"
        nice -n 10 make -j "$JOBS" -f build/mingw32/Makefile.mingw32 \
            CXX="$CXX -fno-ipa-ra" CC="$CC" LD="$CXX" AR="$AR" RANLIB="$RANLIB" >"$WORK/build/qmdsp.log" 2>&1
        install -D -m 644 libqm-dsp.a "$PREFIX/lib/libqm-dsp.a"
        find base dsp hmm maths thread -name '*.h' -exec install -D -m 644 {} "$PREFIX/include/qm-dsp/{}" \;
    )
}

# TagLib without zlib: compressed ID3v2 frames are rare. Debian's TagLib
# takes UTF-8 from utfcpp, which is headers alone and so serves any target.
# A static TagLib's users must say it is static, which its pkg-config file
# does not.
build_taglib() {
    unpack taglib
    CXXFLAGS="-isystem /usr/include/utf8cpp" cmake_install "$WORK/src/taglib" \
        -DWITH_ZLIB=OFF -DBUILD_BINDINGS=OFF -DBUILD_EXAMPLES=OFF
    sed -i 's/^Cflags:.*/& -DTAGLIB_STATIC/' "$PREFIX/lib/pkgconfig/taglib.pc"
}

build_googletest() {
    unpack googletest
    cmake_install "$WORK/src/googletest" -DBUILD_GMOCK=OFF
}

# Builds every library not yet built into the prefix, in dependency order.
build_prefix() {
    export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig"
    [ -f "$PREFIX/complete" ] && return 0
    trap 'echo "Failed: the build logs are in $WORK/build" >&2' ERR
    for library in qtbase ogg flac vorbis opus sndfile ffmpeg fftw qmdsp taglib googletest; do
        step "$library"
    done
    cp "$WORK/times" "$PREFIX/times"
    touch "$PREFIX/complete"
    rm -rf "$WORK"
    trap - ERR
}
