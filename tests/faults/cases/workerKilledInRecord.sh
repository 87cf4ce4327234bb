# A worker process killed from outside (kill -9, as the kernel's memory killer
# does) while it converts a record: that record did nothing wrong, so it is
# tried again alone in a fresh worker and converts; every record keeps its
# place and the run exits 0. A record that brings its worker down on the
# second try too fails alone, "crashed twice". One that overruns --timeout
# gets no second try: a conversion that hung once would hang again.
. "$(dirname "$0")/../faultCase.sh"
. "$(dirname "$0")/../workerPause.sh"

records=8 paused=3
for n in $(seq $records); do
  if [ "$n" = $paused ]; then sd_record Kr "r$n"; else sd_record O "r$n"; fi
done >"$scratch/in.sdf"
cp "$scratch/in.sdf" "$scratch/in.copy"
# Without the pause FIFOs the krypton record converts like the others.
"$tool" write --jobs 1 --module "$module" "$scratch/in.sdf" >"$scratch/expected.out" \
  || fail "the run without a fault exits $?"

# Killed once: converted on the second try.
start_run once write --jobs 2 "$scratch/in.sdf"
first=$(next_pause)
kill -9 "$first"
second=$(next_pause)
[ "$second" != end ] || fail "the killed worker's record was not tried again: $(cat "$scratch/once.err")"
[ "$second" != "$first" ] || fail "the second try ran in the killed worker"
go_on
[ "$(next_pause)" = end ] || fail "the record was tried a third time"
expect_status "$(cat "$scratch/once.status")" 0
cmp -s "$scratch/once.out" "$scratch/expected.out" || fail "output differs from a run without the kill"
expect_message "$scratch/once.err" "record $paused \"r$paused\": tried a second time, alone, in a fresh worker process: the one converting it was ended by signal 9"

# Killed on both tries: the record fails alone and keeps its place.
start_run twice write --jobs 2 --failed "$scratch/failed.sdf" "$scratch/in.sdf"
kill -9 "$(next_pause)"
second=$(next_pause)
[ "$second" != end ] || fail "the killed worker's record was not tried again"
kill -9 "$second"
[ "$(next_pause)" = end ] || fail "the record was tried a third time"
expect_status "$(cat "$scratch/twice.status")" 1
expect_message "$scratch/twice.err" "record $paused \"r$paused\": the conversion crashed twice: signal 9"
[ "$(message_lines "$scratch/twice.err")" = 1 ] || fail "more than one message: $(cat "$scratch/twice.err")"
sed "$((2 * paused - 1)),$((2 * paused))s/.*//" "$scratch/expected.out" | cmp -s - "$scratch/twice.out" \
  || fail "the other records are not all in place"
sd_record Kr "r$paused" | cmp -s - "$scratch/failed.sdf" || fail "--failed does not hold the record alone"

# Held at the pause past --timeout: killed by the tool, failed, not tried again.
start_run overran write --jobs 2 --timeout 1 "$scratch/in.sdf"
held=$(next_pause)
after=$(next_pause)
[ "$after" = end ] || fail "the record that overran --timeout was tried again: paused in $held, then $after; $(cat "$scratch/overran.err")"
expect_status "$(cat "$scratch/overran.status")" 1
expect_message "$scratch/overran.err" "record $paused \"r$paused\": took more than 1 s"
cmp -s "$scratch/overran.out" "$scratch/twice.out" || fail "the other records are not all in place"
expect_same "$scratch/in.copy" "$scratch/in.sdf"
pass
