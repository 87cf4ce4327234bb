#!/usr/bin/env bash
# An input that shrinks, grows or is written to while it is read (a download
# still running, a file rewritten) ends the run with exit status 2 and a
# message naming the input and the record where reading stopped; every record
# read keeps its place. Never exit 0 with records lost, never the last record
# blamed for the input's change.
. "$(dirname "$0")/../faultCase.sh" "$@"
. "$(dirname "$0")/../heldOutput.sh"

input="$scratch/input.sdf"
records=$((40 * 150))
kept=$((records / 2))

# Each change, made while the tool waits on its output near the start.
change() {
  case $1 in
    shrinks) truncate -s "$(record_start "$input" "$kept")" "$input" ;;
    grows) cat "$samples/plain2d-sample.sdf" >> "$input" ;;
    written) printf 'x' | dd of="$input" bs=1 seek="$(record_start "$input" "$kept")" conv=notrunc status=none ;;
  esac
}

for how in shrinks grows written; do
  sd_copies "$input" 40
  size=$(stat -c %s "$input")
  held_start write --jobs 1 "$input"
  expect_before "$input" "$(record_start "$input" "$kept")"
  change "$how"
  held_finish "$scratch/out"
  expect_status "$held_status" 2
  case $how in
    shrinks) read_records=$kept; said="its size went from $size to $(stat -c %s "$input") bytes" ;;
    grows) read_records=$((records + 150)); said="its size went from $size to $(stat -c %s "$input") bytes" ;;
    written) read_records=$records; said="it was written to" ;;
  esac
  expect_message "$scratch/err" "$input: the input changed while it was read: $said; reading stopped after record $read_records"
  places=$(($(wc -l < "$scratch/out") / 2))
  [ "$places" = "$read_records" ] || fail "$how: $places places for $read_records records read"
  rm -f "$scratch/held"
done
pass
