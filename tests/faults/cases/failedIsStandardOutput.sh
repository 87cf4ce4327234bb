# --failed naming the file standard output goes to, under its own name or
# another: refused before either is written, as an input would be; so is
# standard output appending to an input. A device takes any number of writers.
. "$(dirname "$0")/../faultCase.sh"
cd "$scratch"
cp "$samples/edge-sample.sdf" in.sdf
cp in.sdf in.sdf.kept
printf 'kept\n' > out.txt
ln -s out.txt link.txt

for failed in out.txt ./out.txt link.txt /dev/stdout; do
  status=0
  "$tool" write --failed "$failed" in.sdf >> out.txt 2> err || status=$?
  expect_status "$status" 2
  [ "$(cat out.txt)" = kept ] || fail "--failed $failed: out.txt was written"
  expect_message err "--failed $failed is the same file as standard output"
done

for program in "$tool" "$runner"; do
  status=0
  "$program" write --failed failed.sdf in.sdf >> in.sdf 2> err || status=$?
  expect_status "$status" 2
  expect_same in.sdf.kept in.sdf
  expect_message err "standard output is the input in.sdf"
  [ ! -e failed.sdf ] || fail "$program created --failed"
done

status=0
"$runner" write --failed out.txt in.sdf >> out.txt 2> err || status=$?
expect_status "$status" 2
[ "$(cat out.txt)" = kept ] || fail "the Dask runner wrote out.txt"
expect_message err "--failed out.txt is the same file as standard output"

status=0
"$tool" write --failed /dev/null in.sdf > /dev/null 2> err || status=$?
expect_status "$status" 0
pass
