# Sourced by the fault cases that act on a worker process at a fixed point:
# the test module's krypton record (tests/converter/faultyModule.cpp) makes
# the worker converting it write its process ID to the FIFO $pause and wait
# for a line on the FIFO $resume. Each run started with start_run ends with
# "end" on $pause, so that a case waiting for a pause also hears of the end.
# The case holds $pause open for reading and writing from start to end: a
# reader that opened it afresh for each line would see the end of the file,
# and read an empty line, whenever the last writer (a worker just killed, or
# one slow to close after its line) had not closed it yet.
# The module is taken from $TAVR_TEST_MODULES, by default the lib folder
# beside BIN_DIR; give it to run an older build with this tree's module.
module="${TAVR_TEST_MODULES:-$bin/../lib}/libtavrFaultyModule.so"
[ -f "$module" ] || fail "no test module $module (build tavrFaultyModule, or set TAVR_TEST_MODULES)"
pause="$scratch/pause"
resume="$scratch/resume"
mkfifo "$pause" "$resume"
exec {pause_lines}<>"$pause"

# An SD record of carbon bound to ELEMENT, titled TITLE.
sd_record() {
  printf '%s\n  fault\n\n  2  1  0  0  0  0  0  0  0  0999 V2000\n' "$2"
  printf '    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n'
  printf '    1.5000    0.0000    0.0000 %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n' "$1"
  printf '  1  2  1  0  0  0  0\nM  END\n$$$$\n'
}

# start_run NAME ARGS...: tavr-inchi ARGS with the test module and the pause
# FIFOs, in the background, under a hang guard; its standard output and error
# go to $scratch/NAME.out and NAME.err, its exit status to NAME.status.
start_run() {
  local name=$1
  shift
  ( status=0
    TAVR_TEST_PAUSE="$pause" TAVR_TEST_RESUME="$resume" timeout 60 "$tool" "$1" --module "$module" "${@:2}" \
      >"$scratch/$name.out" 2>"$scratch/$name.err" {pause_lines}<&- || status=$?
    echo $status >"$scratch/$name.status"
    echo end >"$pause" ) &
  started_pids+=($!)
}

# The process ID the next worker at the pause writes, or "end".
next_pause() { local line; read -r line <&"$pause_lines"; echo "$line"; }

# Lets the worker at the pause go on.
go_on() { echo go >"$resume"; }

# The parent of a process.
parent_of() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f2; }

# The child processes of a process.
children_of() {
  local entry
  for entry in /proc/[0-9]*; do
    [ "$(parent_of "${entry#/proc/}")" = "$1" ] && echo "${entry#/proc/}"
  done
  return 0
}
