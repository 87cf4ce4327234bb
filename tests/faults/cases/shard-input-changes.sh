#!/usr/bin/env bash
# --shard with an input that changes while the shard reads it, before or
# inside the shard's own byte range: the shard's plan no longer holds, so the
# run ends with exit status 2 and a message naming the input and the record
# where reading stopped; never a crash (no input is memory-mapped), never
# exit 0.
. "$(dirname "$0")/../faultCase.sh" "$@"
. "$(dirname "$0")/../heldOutput.sh"

input="$scratch/input.sdf"
records=$((40 * 150))
cut=$((records * 3 / 4))

for shard in 0/2 1/2; do
  sd_copies "$input" 40
  size=$(stat -c %s "$input")
  held_start write --jobs 1 --shard "$shard" "$input"
  expect_before "$input" "$(record_start "$input" "$cut")"
  truncate -s "$(record_start "$input" "$cut")" "$input"
  held_finish "$scratch/out"
  expect_status "$held_status" 2
  expect_message "$scratch/err" "$input: the input changed while it was read: its size went from $size to $(stat -c %s "$input") bytes; reading stopped after record"
done
pass
