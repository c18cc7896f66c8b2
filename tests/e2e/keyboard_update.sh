#!/usr/bin/env bash
# The installed program, operated by key presses alone from the first page to the finish page,
# against the simulated controller on a mocked USB-serial port (rz4demo), on a private X display
# with a window manager. While the connection procedure and the version-up run, Alt+F4 and Esc on
# the wizard must change nothing: the run still has to reach the finish page without an extra box,
# and the controller has to receive everything.
#
#   keyboard_update.sh RZ4DEMO INSTALL_PREFIX CONTROLLER ARTEFACT_FOLDER
#
# CONTROLLER: v4 (goes through the mode check page; image and web content) or v2 (skips the mode
# check with the arrow keys; image, word areas saved and written back). ARTEFACT_FOLDER receives a
# screenshot of every page and box, one of each procedure, and the run's log.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 RZ4DEMO INSTALL_PREFIX v4|v2 ARTEFACT_FOLDER" >&2
  exit 2
fi
demo="$1" prefix="$2" controller="$3" artefacts="$4"
case "$controller" in
  v4 | v2) ;;
  *) echo "unknown controller: $controller" >&2; exit 2 ;;
esac

readonly wait_seconds=90 # for any one page, box or answer; the version-up itself takes about 30 s
readonly program_class=Rz4Cpu_V0440_VupTool

work="$(mktemp -d)"
log="$artefacts/run.log"
xvfb_pid="" wm_pid="" demo_pid=""
cleanup() {
  # rz4demo leads a process group of its own that includes the program.
  [ -z "$demo_pid" ] || kill -- "-$demo_pid" 2>/dev/null || true
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Ended from outside (a test time-out): still clean up.
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAILED: $*" >&2
  [ -z "${DISPLAY:-}" ] || import -window root "$artefacts/failure.png" 2> /dev/null || true
  echo "--- last lines of $log:" >&2
  tail -n 25 "$log" >&2 || true
  exit 1
}

# Waits up to wait_seconds for a condition given as a command.
poll() {
  local what="$1"; shift
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

rm -rf "$artefacts"
mkdir -p "$artefacts" "$work/config" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
: > "$log"

# A display and a window manager of our own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
display_known() {
  [ -s "$work/display" ] && return
  kill -0 "$xvfb_pid" 2> /dev/null || fail "the X server did not start: $(cat "$work/xvfb.log")"
  return 1
}
poll "the X server" display_known
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
# The window manager's own defaults (Alt+F4 closes), never the user's settings.
export XDG_CONFIG_HOME="$work/config"
openbox --sm-disable 2> "$work/openbox.log" &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
poll "the window manager" wm_running

# The program with its session log on standard error, a runtime folder of its own for the
# single-copy lock, and a state folder of its own for the word-area backup.
setsid env RZ4_TRACE=1 QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  XDG_STATE_HOME="$work/state" \
  "$demo" --controller "$controller" --install "$prefix" --restart-ms 500 --timeout 240 >> "$log" 2>&1 &
demo_pid=$!

# --- the session log ---------------------------------------------------------------------------
consumed=0 # lines of the log already looked at
event=""   # the kind and details of the line found last

# Waits for the next line of one of the kinds (an extended regular expression such as
# "page|box") and sets `event` to "<kind> <details>".
next_event() {
  local kinds="$1" deadline=$((SECONDS + wait_seconds)) found running
  while :; do
    # Whether it still runs is asked before the log is read, so that its last lines count.
    running=1
    kill -0 "$demo_pid" 2> /dev/null || running=0
    found="$(tail -n "+$((consumed + 1))" "$log" |
      grep -n -m 1 -E "^rz4-log: [0-9]+\.[0-9]{3} ($kinds)( |$)" || true)"
    if [ -n "$found" ]; then
      consumed=$((consumed + ${found%%:*}))
      event="$(sed -E 's/^[0-9]+:rz4-log: [0-9.]+ //' <<< "$found")"
      return
    fi
    ((running)) || fail "the program ended while a '$kinds' line was awaited"
    ((SECONDS < deadline)) || fail "no '$kinds' line within ${wait_seconds} s"
    sleep 0.1
  done
}

# --- screen and keys ---------------------------------------------------------------------------
shots=0
screenshot() {
  shots=$((shots + 1))
  import -window root "$artefacts/$(printf '%02d' "$shots")-$1.png"
}

wizard=""
visible_windows() { xdotool search --onlyvisible --class "^$program_class\$" 2> /dev/null || true; }
one_window_shown() { [ "$(visible_windows | wc -l)" -eq 1 ]; }
boxes() { visible_windows | grep -v -x "$wizard" || true; }
one_box_shown() { [ "$(boxes | wc -l)" -eq 1 ]; }

# Gives `window` the keyboard focus and presses the keys there.
keys_to() {
  local window="$1"; shift
  xdotool windowactivate --sync "$window" 2> /dev/null || fail "window $window has closed"
  [ "$(xdotool getactivewindow)" = "$window" ] || fail "window $window did not get the focus"
  xdotool key --delay 100 "$@"
}
keys() { keys_to "$wizard" "$@"; }

# Whether the wizard leaves its Close command to the window manager (the motif hints name the
# functions allowed; without the functions flag, or with "all", every function is allowed).
close_enabled() {
  local hints flags functions
  hints="$(xprop -id "$wizard" _MOTIF_WM_HINTS 2> /dev/null | sed -n 's/.*= *//p')"
  [ -n "$hints" ] || return 0
  IFS=', ' read -r flags functions _ <<< "$hints"
  ((!(flags & 1) || (functions & 0x21)))
}

# Waits for the next page or box and checks that it is the expected one.
expect() {
  local kind="$1" id="$2"
  next_event "page|box"
  [[ "$event" == "$kind $id"* ]] || fail "expected $kind $id, the program showed: $event"
  echo "$event"
  if [ "$kind" = box ]; then
    # The line comes before the box window is mapped and drawn; the picture waits for both.
    poll "the box window" one_box_shown
    sleep 0.5
  fi
  screenshot "$kind-$id"
}

# Answers the box just shown with Enter (its default button) and checks the answer.
answer_with_enter() {
  local expected="$1" caption box
  caption="$(sed -E 's/^box [^ ]+ "([^"]*)".*/\1/' <<< "$event")"
  poll "the box window" one_box_shown
  box="$(boxes)"
  [ "$(xdotool getwindowname "$box")" = "$caption" ] || fail "the box window is not captioned \"$caption\""
  keys_to "$box" Return
  next_event answer
  [ "$event" = "answer $expected" ] || fail "box answered \"$event\", expected answer $expected"
}

# While a procedure runs: Close is greyed, and Alt+F4 and Esc on the wizard are to change nothing.
try_to_close() {
  close_enabled && fail "Close is not greyed while $1"
  keys alt+F4
  keys Escape
  screenshot "$1"
}

# The word-area backups kept on disk (a V2 controller's, from the backup until the restore).
kept_backups() { find "$work/state/rz4-vup/backups" -type f 2> /dev/null | wc -l; }

# --- the run -----------------------------------------------------------------------------------
expect page 8501
poll "the wizard window" one_window_shown
wizard="$(visible_windows)"
close_enabled || fail "Close is greyed on the first page"
# From the frame's focus: three manual links, then the check box; Enter presses Next.
keys Tab Tab Tab Tab space Return

expect page 8502
if [ "$controller" = v2 ]; then
  # From the port list past the refresh button to the first option; Down takes the second.
  keys Tab Tab Down
fi
keys Return
expect box 20018
answer_with_enter 1
try_to_close connecting

if [ "$controller" = v4 ]; then
  expect page 8503
  keys space Return
fi

expect page 8504
keys Return
expect box 20006
answer_with_enter 6
try_to_close updating
if [ "$controller" = v2 ]; then
  [ "$(kept_backups)" -eq 1 ] || fail "no word-area backup kept on disk during the version-up"
fi
expect box 20011
answer_with_enter 1

expect page 8505
close_enabled && fail "Close is not greyed on the finish page"
keys Return

# The wizard has ended: rz4demo reports what the controller received.
status=0
wait "$demo_pid" || status=$?
demo_pid=""
extra="$(tail -n "+$((consumed + 1))" "$log" | grep -E '^rz4-log: [0-9.]+ (page|box) ' || true)"
[ -z "$extra" ] || fail "shown after the finish page: $extra"
grep -q '^rz4demo: program exit code 0$' "$log" || fail "the program did not end normally"
if [ "$controller" = v4 ]; then
  grep -q '^rz4demo: web archive: byte-exact' "$log" || fail "the web content did not arrive byte-exact"
else
  grep -q '^rz4demo: words restored: WL and WR written back equal$' "$log" ||
    fail "the word areas were not written back unchanged"
  [ "$(kept_backups)" -eq 0 ] || fail "the word-area backup is still kept after a successful restore"
fi
grep -q '^rz4demo: OK: everything arrived byte-exact$' "$log" || fail "the controller's verdict is not OK"
[ "$status" -eq 0 ] || fail "rz4demo exit status $status"
echo "keyboard-only run on $controller: finished; screenshots in $artefacts"
