# A worker process stopped (kill -STOP) while it waits for its next batch,
# under --timeout: the batch handed to it goes unanswered, so after the time
# limit the worker is killed and replaced and the batch handed out again, with
# a message; the run never hangs, and every record converts in its place.
# Workers stopped when no record is left end with the run, time limit or not.
. "$(dirname "$0")/../faultCase.sh"
. "$(dirname "$0")/../workerPause.sh"

{ sd_record Kr r1; sd_record O r2; } >"$scratch/first.sdf"
for n in $(seq 3 10); do sd_record O "r$n"; done >"$scratch/rest.sdf"
"$tool" write --jobs 1 --module "$module" "$scratch/first.sdf" "$scratch/rest.sdf" >"$scratch/expected.out" \
  || fail "the run without a fault exits $?"

# Two inputs, the second a FIFO: the tool is done with every record of the
# first (its one worker idle, without a batch) when it opens the second.
input="$scratch/in.sdf"
mkfifo "$input"
start_run stopped write --jobs 1 --timeout 2 "$scratch/first.sdf" "$input"
worker=$(next_pause)
go_on
tool_pid=$(parent_of "$worker")
exec 3>"$input"
[ "$(children_of "$tool_pid")" = "$worker" ] || fail "process $tool_pid has other workers than $worker"
kill -STOP "$worker"
cat "$scratch/rest.sdf" >&3
exec 3>&-
[ "$(next_pause)" = end ] || fail "a record was paused twice"
expect_status "$(cat "$scratch/stopped.status")" 0
cmp -s "$scratch/stopped.out" "$scratch/expected.out" || fail "output differs from a run without the stop"
expect_message "$scratch/stopped.err" "$input: record 1 \"r3\": a worker process did not answer its batch within 2 s; it was killed and replaced"

# Both workers stopped once every record is converted: the second input, the
# FIFO, is closed without a record.
start_run idle write --jobs 2 "$scratch/first.sdf" "$input"
tool_pid=$(parent_of "$(next_pause)")
go_on
exec 3>"$input"
for worker in $(children_of "$tool_pid"); do kill -STOP "$worker"; done
exec 3>&-
[ "$(next_pause)" = end ] || fail "a record was paused twice"
expect_status "$(cat "$scratch/idle.status")" 1
expect_message "$scratch/idle.err" "$input: no records"
head -n 4 "$scratch/expected.out" | cmp -s - "$scratch/idle.out" || fail "the first input's records are not all in place"
pass
