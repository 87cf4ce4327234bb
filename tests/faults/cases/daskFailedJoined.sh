# tavr-inchi-dask --failed with many failed records spread over every shard:
# each shard writes its own file, and FILE is their join in input order, byte
# for byte the --failed file of one run, beside its output and exit status.
. "$(dirname "$0")/../faultCase.sh"
cd "$scratch"
# Every sample record followed by one that fails (no atoms).
for name in plain2d edge; do
  awk -v name="$name" 'BEGIN { RS = "\\$\\$\\$\\$\n"; ORS = "" }
    { print $0 "$$$$\n"; printf "%s-fail-%d\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n", name, NR }' \
    "$samples/$name-sample.sdf" > "$name.sdf"
done

status=0
"$tool" write --jobs 1 --failed one-failed.sdf plain2d.sdf edge.sdf > one-out.txt 2> /dev/null || status=$?
expect_status "$status" 1
[ "$(sd_records one-failed.sdf)" = 300 ] || fail "one run saved $(sd_records one-failed.sdf) failed records, not 300"

status=0
"$runner" --workers 2 --shards 7 write --failed failed.sdf plain2d.sdf edge.sdf > out.txt 2> err || status=$?
expect_status "$status" 1
cmp -s one-out.txt out.txt || fail "the output differs from one run's"
cmp -s one-failed.sdf failed.sdf || fail "--failed holds $(sd_records failed.sdf) records, not one run's 300"
pass
