#!/bin/bash
# The installer under Wine, in a Wine prefix of its own: installed silently
# for the user alone, as it is without a mode named, and for all users,
# updated, the installed programs started, then removed. Every file and
# registry entry it made must be gone after, the audio files' own defaults
# untouched throughout, and the user's settings kept. Its own texts and
# the rights it asks Windows for are read from the installer itself.
#   installer_test.sh INSTALLER VERSION
set -euo pipefail

installer="$1"
version="$2"
here="$(dirname "${BASH_SOURCE[0]}")"
scratch="$(mktemp -d)"
# The Start menu entry and file types it makes stay in the prefix: Wine's
# menu builder would copy them into the user's own desktop.
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# What a Windows command prints, without its CR, whatever its status.
win() { wine "$@" 2>/dev/null | tr -d '\r' || true; }
has_key() { wine reg query "$1" >/dev/null 2>&1; }
has_value() { wine reg query "$1" /v "$2" >/dev/null 2>&1; }
# The defaults of an extension, the user's and the machine's: what the
# desktop opens such a file with. Wine's HKEY_CLASSES_ROOT shows the
# machine's alone.
extension_default() {
    local hive
    for hive in HKCU HKLM; do
        printf '%s=' "$hive"
        win reg query "$hive\\Software\\Classes\\$1" /ve | sed -n 's/^ *(Default) *REG_SZ *//p' |
            grep -vxF '(value not set)' || true
    done
}
unix_path() { winepath -u "$1" 2>/dev/null; }
registry_value() { win reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
# Windows asks for an administrator only where an executable's manifest
# does, and for all users the installer asks on its own.
asks_for_no_administrator() { LC_ALL=C grep -aq 'requestedExecutionLevel level="asInvoker"' "$1"; }
# NSIS's own name is what its installer's window shows at the bottom,
# where no other text stands.
brands_itself() {
    python3 "$here/nsis_header.py" "$1" "Tavorin $version" &&
        ! python3 "$here/nsis_header.py" "$1" "Nullsoft Install System"
}

asks_for_no_administrator "$installer" || fail "the installer asks for an administrator"
brands_itself "$installer" || fail "the installer's window does not name Tavorin $version"

wineboot --init >/dev/null 2>&1
wineserver --wait

readonly PROG_ID="Quelbrook.Tavorin.AudioFile"
readonly EXTENSIONS=(.wav .aiff .flac .ogg .opus .mp3)
# A player is the default for two of the types, one for the user and one
# for the machine; the others have none.
wine reg add 'HKCU\Software\Classes\.wav' /ve /d Player.Wave /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\.mp3' /ve /d Player.Mp3 /f >/dev/null 2>&1
declare -A defaults
for extension in "${EXTENSIONS[@]}"; do defaults[$extension]="$(extension_default "$extension")"; done

# A click a beat at 120 BPM, 8 s at 44.1 kHz, for the installed analyser.
python3 - "$scratch/clicks.wav" <<'EOF'
import struct, sys, wave
rate, seconds, bpm = 44100, 8, 120
frames = bytearray(rate * seconds * 2)
for beat in range(int(seconds * bpm / 60)):
    start = int(beat * 60 / bpm * rate)
    for i in range(200):
        struct.pack_into("<h", frames, 2 * (start + i), int(20000 * (1 - i / 200)) * (1 if i % 2 else -1))
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(bytes(frames))
EOF

user_settings='HKCU\Software\Quelbrook\Tavorin'
wine reg add "$user_settings" /v OriginalBpm /d 98.5 /f >/dev/null 2>&1

# Installs with the installer's options $2, for mode $1, which they name or
# leave to the installer, and removes with the uninstaller started as $3
# says: as the installed programs' list starts it (registered), with the
# mode named (named), or bare, telling the mode by its folder.
check_mode() {
    local mode="$1" options="$2" removal="$3" root classes folder start_menu
    if [ "$mode" = CurrentUser ]; then
        root=HKCU
        folder="$(unix_path "$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\Tavorin")"
        start_menu="$(unix_path "$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs")"
    else
        root=HKLM
        folder="$(unix_path "C:\\Program Files\\Tavorin")"
        start_menu="$(unix_path "$(win cmd /c echo %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs")"
    fi
    classes="$root\\Software\\Classes"
    local uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavorin"
    local other_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavorin"
    [ "$root" = HKLM ] || other_key="HKLM${other_key#HKCU}"
    mode="$mode ($options, removed $removal)"
    echo "For $mode: into $folder"

    # shellcheck disable=SC2086 # the options are words
    wine "$installer" $options >/dev/null 2>&1 || fail "$mode: the installer failed"
    wineserver --wait
    # An update that names no mode goes where the install went.
    wine "$installer" /S >/dev/null 2>&1 || fail "$mode: the update failed"
    wineserver --wait
    ! has_key "$other_key" || fail "$mode: the update was installed for the other mode too"
    local installed=(bin/tavorin.exe bin/tavorin-bpm.exe bin/tavorin.html bin/tavorin-bpm.html COPYING.txt uninstall.exe
                     translations/tavorin_de.qm translations/qtbase_de.qm translations/tavorin_ja.qm
                     licenses/qt6-base.txt licenses/libsndfile.txt licenses/ffmpeg.txt
                     licenses/qm-dsp.txt licenses/taglib.txt licenses/flac.txt licenses/libogg.txt
                     licenses/libvorbis.txt licenses/opus.txt licenses/fftw3.txt
                     lib/tavorin/plugins/libtavorin_link.dll licenses/ableton-link.txt licenses/asio.txt)
    for file in "${installed[@]}"; do
        [ -f "$folder/$file" ] || fail "$mode: $file was not installed"
    done
    [ ! -e "$folder/licenses/googletest.txt" ] || fail "$mode: the test framework's licence was installed"
    # Every text opens in Notepad, line by line.
    local text
    while IFS= read -r -d '' text; do
        python3 -c 'import sys; t = open(sys.argv[1], "rb").read(); sys.exit(b"\n" in t.replace(b"\r\n", b""))' "$text" ||
            fail "$mode: ${text#"$folder/"} has a line that does not end in CRLF"
    done < <(find "$folder" -name '*.txt' -print0)
    [ "$(find "$folder" -type f ! -name '*.*' | wc -l)" -eq 0 ] ||
        fail "$mode: files that Windows opens with nothing: $(find "$folder" -type f ! -name '*.*' | tr '\n' ' ')"
    if [ -f "$folder/uninstall.exe" ]; then
        asks_for_no_administrator "$folder/uninstall.exe" || fail "$mode: the uninstaller asks for an administrator"
        brands_itself "$folder/uninstall.exe" || fail "$mode: the uninstaller's window does not name Tavorin $version"
    fi
    [ -f "$start_menu/Tavorin.lnk" ] || fail "$mode: no Start menu entry in $start_menu"
    has_value "$uninstall_key" UninstallString || fail "$mode: not in the installed programs' list"
    [ "$(registry_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "$mode: the list shows another version"
    # The size the list shows: each file in whole KiB, as NSIS counts them.
    local size expected
    size="$(registry_value "$uninstall_key" EstimatedSize)"
    expected="$(find "$folder" -type f -printf '%s\n' 2>/dev/null | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib + 0 }')" || true
    [ -n "$size" ] && [ "$((size))" -eq "$expected" ] ||
        fail "$mode: the list shows a size of ${size:-nothing} KiB, the files take $expected"
    for extension in "${EXTENSIONS[@]}"; do
        has_value "$classes\\$extension\\OpenWithProgids" "$PROG_ID" || fail "$mode: not offered for $extension"
        [ "$(extension_default "$extension")" = "${defaults[$extension]}" ] ||
            fail "$mode: the default of $extension changed"
    done
    local command
    command="$(win reg query "$classes\\$PROG_ID\\shell\\open\\command" /ve)"
    [[ "$command" == *'\bin\tavorin.exe" "%1"'* ]] || fail "$mode: the open command is $command"

    # The installed programs start: the analyser beside the window's program
    # answers, and a second start hands its file to the running window.
    local answer
    answer="$(win "$folder/bin/tavorin-bpm.exe" --version)"
    [[ "$answer" == *"$version"* ]] || fail "$mode: tavorin-bpm --version said $answer"
    answer="$(win "$folder/bin/tavorin-bpm.exe" --json "$(winepath -w "$scratch/clicks.wav" 2>/dev/null)")"
    [[ "$answer" =~ \"bpm\":\ ?120(\.0)?[,}] ]] || fail "$mode: tavorin-bpm said $answer of a 120 BPM click"
    wine "$folder/bin/tavorin.exe" >"$scratch/window.log" 2>&1 &
    local window=$!
    # Whichever of the two holds the window once both are up, the other
    # hands its file over and ends.
    sleep 3
    timeout 120 wine "$folder/bin/tavorin.exe" "$(winepath -w "$scratch/clicks.wav" 2>/dev/null)" \
        >>"$scratch/window.log" 2>&1 || fail "$mode: a second start did not end: $(cat "$scratch/window.log")"
    kill -0 "$window" 2>/dev/null || fail "$mode: the window did not keep running"
    wine taskkill /f /im tavorin.exe >/dev/null 2>&1 || true
    wait "$window" 2>/dev/null || true
    wineserver --wait

    # The uninstaller runs from a copy of itself and returns at once.
    local uninstaller="$folder/uninstall.exe" removal_options=(/S)
    case "$removal" in
        registered)
            # "C:\...\uninstall.exe" /Mode /S
            local registered
            registered="$(registry_value "$uninstall_key" QuietUninstallString)"
            uninstaller="${registered%\"*}"
            uninstaller="$(unix_path "${uninstaller#\"}")"
            read -ra removal_options <<<"${registered##*\" }"
            ;;
        named) removal_options=(/S "/${mode%% *}") ;;
    esac
    wine "$uninstaller" "${removal_options[@]}" >/dev/null 2>&1 || fail "$mode: the uninstaller failed"
    for _ in $(seq 60); do
        [ -e "$folder" ] || break
        sleep 1
    done
    wineserver --wait
    if [ -e "$folder" ]; then
        fail "$mode: left behind: $(cd "$folder" && find . -mindepth 1 | tr '\n' ' ')"
    fi
    [ ! -e "$start_menu/Tavorin.lnk" ] || fail "$mode: the Start menu entry stayed"
    ! has_key "$uninstall_key" || fail "$mode: still in the installed programs' list"
    ! has_key "$classes\\$PROG_ID" || fail "$mode: its file type stayed"
    ! has_key "$classes\\Applications\\tavorin.exe" || fail "$mode: its application entry stayed"
    for extension in "${EXTENSIONS[@]}"; do
        ! has_value "$classes\\$extension\\OpenWithProgids" "$PROG_ID" || fail "$mode: still offered for $extension"
        [ "$(extension_default "$extension")" = "${defaults[$extension]}" ] ||
            fail "$mode: the default of $extension changed"
    done
    has_value "$user_settings" OriginalBpm || fail "$mode: the user's settings went with the program"
}

check_mode CurrentUser /S registered
check_mode AllUsers "/S /AllUsers" bare
check_mode CurrentUser "/S /CurrentUser" named
if [ "$failures" -ne 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "Installed, updated, started and removed for the user and for all users"
