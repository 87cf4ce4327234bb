# --failed naming an input, also one outside the shard's own byte range: every
# shard refuses before anything is opened for writing, and so does the Dask
# runner before any shard starts; the input stays as it was, nothing is written.
. "$(dirname "$0")/../faultCase.sh"
cp "$samples/plain2d-sample.sdf" "$scratch/a.sdf"
cp "$samples/edge-sample.sdf" "$scratch/b.sdf"
"$tool" write "$samples/conf3d-sample.sdf" > "$scratch/a.txt"
"$tool" write "$samples/stereo2d-sample.sdf" > "$scratch/b.txt"
cp "$scratch/a.sdf" "$scratch/a.sdf.kept"
cp "$scratch/b.sdf" "$scratch/b.sdf.kept"
cp "$scratch/a.txt" "$scratch/a.txt.kept"

check_refused() {  # FAILED_FILE COMMAND ARGS...
  local named=$1
  shift
  status=0
  "$@" > "$scratch/out" 2> "$scratch/err" || status=$?
  expect_status "$status" 2
  [ ! -s "$scratch/out" ] || fail "$* wrote output"
  expect_message "$scratch/err" "--failed $named is"
  expect_message "$scratch/err" "input"
  for f in a.sdf b.sdf a.txt; do expect_same "$scratch/$f.kept" "$scratch/$f"; done
}

cd "$scratch"
for shards in 1 2 3; do
  for ((k = 0; k < shards; k++)); do
    check_refused a.sdf "$tool" write --shard "$k/$shards" --failed a.sdf a.sdf b.sdf
    check_refused b.sdf "$tool" write --shard "$k/$shards" --jobs 2 --failed b.sdf a.sdf b.sdf
    check_refused a.txt "$tool" read --shard "$k/$shards" --failed a.txt a.txt b.txt
  done
done
check_refused ./a.sdf "$tool" write --failed ./a.sdf "$scratch/a.sdf" b.sdf

check_refused a.sdf "$runner" --workers 1 --shards 3 write --failed a.sdf a.sdf b.sdf
check_refused a.sdf "$runner" --workers 1 --shards 3 write --failed=a.sdf b.sdf a.sdf
pass
