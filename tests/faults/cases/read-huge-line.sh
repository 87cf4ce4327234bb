#!/usr/bin/env bash
# read of a line far longer than a record may be (a plain file, and a gzip
# bomb that decompresses to it) under a memory limit: the record fails with
# the reason and keeps its place, the records after it convert, the exit
# status is 1; a failed read is never taken for the end of the input.
. "$(dirname "$0")/../faultCase.sh" "$@"

# awk reads the file itself: a reader that stops early would end a producer
# in a pipe with SIGPIPE, which pipefail takes for a failure.
awk '{ print } /^\$\$\$\$$/ { if (++n == 2) exit }' "$samples/plain2d-sample.sdf" > "$scratch/two.sdf"
"$tool" write --jobs 1 "$scratch/two.sdf" > "$scratch/two.inchi"
[ "$(wc -l < "$scratch/two.inchi")" = 4 ] || fail "write gave no two records to build on"

# Record 2: a title, then an InChI line of 300 MB.
huge_text() {
  head -2 "$scratch/two.inchi"
  printf 'huge\nInChI=1S/'
  head -c 300000000 /dev/zero | tr '\0' C
  printf '\nAuxInfo=1/0/N:1/rA:1C/rB:/rC:;\n'
  tail -2 "$scratch/two.inchi"
}
huge_text > "$scratch/huge.inchi"
huge_text | gzip -1 > "$scratch/bomb.inchi.gz"

# A limit far below what holding the line would take. AddressSanitizer
# reserves terabytes of address space for its shadow, which no limit holds:
# a sanitized build runs without one.
limit=400000
if grep -qa __asan_init "$tool"; then limit=unlimited; fi

for input in huge.inchi bomb.inchi.gz; do
  status=0
  (ulimit -v "$limit"; exec "$tool" read --jobs 1 "$scratch/$input") > "$scratch/out" 2> "$scratch/err" || status=$?
  expect_status "$status" 1
  [ "$(sd_records "$scratch/out")" = 3 ] || fail "$input: $(sd_records "$scratch/out") SD records for 3 records in"
  expect_message "$scratch/err" "$scratch/$input: record 2 \"huge\": line 4 takes the record past the 64 MiB"
done
pass
