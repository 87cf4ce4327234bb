# SIGTERM to the tool, or SIGINT to its process group, while the run waits on
# its input, a FIFO the case feeds:
# the run stops at a record boundary, the output and the file of failed
# records both end there and are flushed, one line names the record, and the
# exit status is 128 + the signal; in one process and with worker processes.
. "$(dirname "$0")/../faultCase.sh"
cd "$scratch"

# Every fifth record fails (no atoms), the others are the sample's, six
# times over: more than the workers keep under way, so that records are
# written before the run waits on its input with workers too.
awk 'BEGIN { RS = "\\$\\$\\$\\$\n"; ORS = "" }
  { print $0 "$$$$\n" }
  NR % 4 == 0 { n = NR + NR / 4; printf "fail-%d\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n", n }' \
  $(for copy in 1 2 3 4 5 6; do echo "$samples/plain2d-sample.sdf"; done) > feed.sdf
fed=$(sd_records feed.sdf)
[ "$fed" = 1125 ] || fail "the feed holds $fed records"

# The failed records among the first N, as they stood in the input.
failed_among() {
  local k
  for ((k = 5; k <= $1; k += 5)); do
    printf 'fail-%d\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n' "$k"
  done
}

# Waits until process $1 is blocked reading the FIFO: it has taken every byte fed.
read_call=0
[ "$(uname -m)" = aarch64 ] && read_call=63
wait_blocked_on_fifo() {
  local fd="" link deadline=$((SECONDS + 240))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ -z "$fd" ]; then
      for link in /proc/"$1"/fd/*; do
        [ "$(readlink "$link")" = "$scratch/in.fifo" ] && fd=${link##*/}
      done
    elif [ "$(cut -d' ' -f1,2 /proc/"$1"/syscall)" = "$read_call $(printf '0x%x' "$fd")" ]; then
      return 0
    fi
    sleep 0.01
  done
  fail "the run never waited on its input"
}

for run in "TERM 1" "INT 1" "TERM 2" "INT 2"; do
  read -r signal jobs <<< "$run"
  rm -f in.fifo out.txt failed.sdf err
  mkfifo in.fifo
  # A group of its own, which SIGINT reaches whole, workers too, as Ctrl-C would.
  setsid env --default-signal=INT,TERM "$tool" write --tabbed --jobs "$jobs" --failed failed.sdf in.fifo > out.txt 2> err &
  pid=$!
  started_pids+=("$pid")
  exec 3> in.fifo
  cat feed.sdf >&3
  wait_blocked_on_fifo "$pid"
  if [ "$signal" = INT ]; then kill -s INT -- -"$pid"; else kill -s TERM "$pid"; fi
  status=0
  wait "$pid" || status=$?
  exec 3>&-
  expect_status "$status" $((128 + $(kill -l "$signal")))

  line=$(grep -E "stopped by signal $(kill -l "$signal") .*after record [0-9]+ of in.fifo$" err) ||
    fail "SIG$signal --jobs $jobs: no line naming the record: $(tail -c 300 err)"
  [ "$(grep -c 'stopped by signal' err)" = 1 ] || fail "more than one line on the stop: $(tail -c 300 err)"
  stopped=$(sed -E 's/.*after record ([0-9]+) of.*/\1/' <<< "$line")
  echo "SIG$signal --jobs $jobs: stopped after record $stopped of $fed"
  [ "$stopped" -ge 1 ] && [ "$stopped" -le "$fed" ] || fail "SIG$signal --jobs $jobs: stopped after record $stopped of $fed"
  [ "$(wc -l < out.txt)" = "$stopped" ] || fail "SIG$signal --jobs $jobs: $(wc -l < out.txt) output lines, stopped after $stopped"
  [ "$(tail -c 1 out.txt | od -An -c | tr -d ' ')" = '\n' ] || fail "the output ends inside a record"
  failed_among "$stopped" > expected-failed.sdf
  cmp -s expected-failed.sdf failed.sdf || fail "SIG$signal --jobs $jobs: --failed does not hold the failed records 1..$stopped"
  [ "$(grep -c ': record [0-9]* "fail-' err)" = $((stopped / 5)) ] || fail "a failed record without its message"
done
pass
