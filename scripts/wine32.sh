# The private 32-bit Wine that runs the shipped i686 build. Sourced by scripts/setup and
# scripts/wine-session.sh; bash only.
#
#   wine32_root                  the folder it is unpacked into (build/wine32 of the work tree)
#   wine32_install               unpacks it there unless it is there already
#
# Debian's wine32 is never installed: once it is, the system's wine launcher picks the 32-bit
# loader for everything. Its i386 packages are downloaded and unpacked into the build area
# instead, served by the system's 64-bit wineserver of the same version; the host's libc6-i386
# provides the 32-bit C library and /lib/ld-linux.so.2. The folder's bin/wine runs the unpacked
# loader with its libraries, bin/winepath and bin/wineboot the tools of that name with it.

wine32_root() { echo "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wine32"; }

wine32_log() { echo "wine32: $*" >&2; }

# The unpacked Wine must speak the system wineserver's protocol: the same version.
wine32_version() { dpkg-query -W -f='${Version}' wine64 2>/dev/null; }

# "NAME=VERSION" of every i386 package that wine32 needs beyond the host's own C library, as apt
# would install it, and the loader's preloader and the X extension libraries winex11 loads.
wine32_packages() {
    local version=$1
    apt-get -s --no-install-recommends install "wine32:i386=$version" 2>/dev/null |
        awk '$1 == "Inst" && $2 ~ /:i386$/ && $2 != "libc6:i386" {
                 sub(/^\(/, "", $3); print $2 "=" $3 }'
    echo "wine32-preloader:i386=$version"
    local extra
    for extra in libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 \
                 libxfixes3 libxxf86vm1; do
        echo "$extra:i386"
    done
}

# winex11 and user32 need zlib1.dll, which libwine's installation step would put in place:
# MinGW-w64's build of zlib, marked as a Wine builtin DLL (the mark at offset 64 of the file).
wine32_place_zlib() {
    local dlls=$1/usr/lib/i386-linux-gnu/wine/i386-windows
    python3 - /usr/i686-w64-mingw32/lib/zlib1.dll "$dlls/zlib1.dll" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[64:96] = b"Wine builtin DLL" + bytes(16)
open(sys.argv[2], "wb").write(data)
PY
}

wine32_write_launcher() {
    local root=$1
    mkdir -p "$root/bin"
    cat >"$root/bin/wine" <<SH
#!/bin/sh
# The private 32-bit Wine loader, served by the system's wineserver.
export LD_LIBRARY_PATH="$root/files/usr/lib/i386-linux-gnu:$root/files/lib/i386-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}"
export WINESERVER=/usr/lib/wine/wineserver64
exec "$root/files/usr/lib/wine/wine" "\$@"
SH
    # The system's tool scripts would run its own loader.
    local tool
    for tool in winepath wineboot; do
        printf '#!/bin/sh\nexec "%s/bin/wine" %s.exe "$@"\n' "$root" "$tool" >"$root/bin/$tool"
    done
    chmod +x "$root"/bin/*
}

wine32_install() {
    local root version
    root=$(wine32_root)
    version=$(wine32_version)
    [[ -n $version ]] || { wine32_log "the system's wine64 is not installed"; return 1; }
    [[ $(cat "$root/.ready" 2>/dev/null) == "$version" ]] && return 0

    wine32_log "unpacking Wine $version (i386) into $root"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386 || return 1
    fi
    if ! apt-cache show "wine32:i386=$version" >/dev/null 2>&1; then
        "${sudo[@]}" apt-get update -q >/dev/null || return 1
    fi
    local packages
    mapfile -t packages < <(wine32_packages "$version")
    ((${#packages[@]} > 10)) || { wine32_log "apt lists no wine32:i386=$version"; return 1; }

    rm -rf "$root"
    mkdir -p "$root/debs" "$root/files"
    (cd "$root/debs" && apt-get download -q "${packages[@]}" >"$root/download.log" 2>&1) ||
        { cat "$root/download.log" >&2; wine32_log "download failed"; return 1; }
    local deb
    for deb in "$root"/debs/*.deb; do
        dpkg -x "$deb" "$root/files" || { wine32_log "cannot unpack $deb"; return 1; }
    done
    rm -rf "$root/debs"
    wine32_place_zlib "$root/files" || return 1
    wine32_write_launcher "$root"
    echo "$version" >"$root/.ready"
}
