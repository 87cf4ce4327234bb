# Sourced by the cases that change an input while the tool reads it. The
# tool's output goes into a FIFO that the case holds and reads one line of:
# by then the tool has opened its input and converted a record, and, once the
# FIFO is full, it waits on its output with no more than a few hundred
# records read; the case changes the input there, checks that the tool had
# not yet read as far as the change, and reads on.

# An SD file of COPIES copies of the plain 2D sample, last written long ago,
# so that any write to it moves its modification time: sd_copies FILE COPIES.
sd_copies() {
  local i
  : > "$1"
  for ((i = 0; i < $2; i++)); do cat "$samples/plain2d-sample.sdf" >> "$1"; done
  touch -d '2000-01-01 00:00:00' "$1"
}

# The byte at which record N+1 of an SD file with LF line ends starts:
# record_start FILE N.
record_start() { grep -b -m "$2" '^\$\$\$\$$' "$1" | tail -1 | awk -F: '{ print $1 + 5 }'; }

# Starts the tool with ARGS, its output into the FIFO, and reads one line.
held_start() {
  mkfifo "$scratch/held"
  "$tool" "$@" > "$scratch/held" 2> "$scratch/err" &
  held_pid=$!
  started_pids+=("$held_pid")
  exec 3< "$scratch/held"
  IFS= read -r held_first <&3 || fail "the tool wrote nothing: $(cat "$scratch/err")"
}

# How far the waiting tool has read FILE: read_so_far FILE.
read_so_far() {
  local fd path
  path=$(realpath "$1")
  for fd in /proc/"$held_pid"/fd/*; do
    if [ "$(readlink "$fd" 2>/dev/null)" = "$path" ]; then
      awk '/^pos:/ { print $2 }' /proc/"$held_pid"/fdinfo/"${fd##*/}"
      return
    fi
  done
  fail "the tool no longer reads $1 when the case changes it"
}

# The change must come after what the tool read: expect_before FILE BYTE.
expect_before() {
  local at
  at=$(read_so_far "$1")
  [ "$at" -lt "$2" ] || fail "the tool had read $at bytes of $1, past byte $2 where the case changes it"
}

# Reads the rest of the output into FILE and waits for the tool; its exit
# status is then in held_status.
held_finish() {
  { printf '%s\n' "$held_first"; cat <&3; } > "$1"
  exec 3<&-
  held_status=0
  wait "$held_pid" || held_status=$?
  rm -f "$scratch/held"
}
