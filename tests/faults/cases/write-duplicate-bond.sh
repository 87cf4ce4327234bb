# Two bond lines for the same pair of atoms: the reference executable refuses
# the record ("Multiple bonds between two atoms"), so the converter must too,
# naming both lines, and not keep the first bond silently. The second record
# is the shifted bond line "  21  8  1  0" in a 22-atom chain: by the format's
# fixed columns it joins atoms 2 and 1 again.
source "$(dirname "$0")/../faultCase.sh"

chain() {  # chain TITLE LAST_BOND_LINE: 22 carbons, bonds 1-2 .. 20-21, then the given line
  echo "$1"; echo "  fault"; echo ""
  echo " 22 21  0  0  0  0  0  0  0  0999 V2000"
  for i in $(seq 0 21); do printf '%10.4f    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n' "$i"; done
  for i in $(seq 1 20); do printf '%3d%3d  1  0\n' "$i" $((i + 1)); done
  echo "$2"; echo "M  END"; echo '$$$$'
}
{
  chain "good" " 21 22  1  0"
  chain "shifted" "  21  8  1  0"
  chain "twice" "  3  2  1  0"
} > "$scratch/in.sdf"
cp "$scratch/in.sdf" "$scratch/copy.sdf"

status=0
"$tool" write "$scratch/in.sdf" > "$scratch/out" 2> "$scratch/err" || status=$?
expect_status "$status" 1
expect_same "$scratch/copy.sdf" "$scratch/in.sdf"
[ "$(wc -l < "$scratch/out")" = 6 ] || fail "expected 3 places of 2 lines, got: $(cat "$scratch/out")"
[ "$(sed -n 1p "$scratch/out")" = "InChI=1S/C22H46/c1-3-5-7-9-11-13-15-17-19-21-22-20-18-16-14-12-10-8-6-4-2/h3-22H2,1-2H3" ] \
  || fail "the good record did not convert: $(head -1 "$scratch/out")"
expect_message "$scratch/err" "in.sdf: record 2 \"shifted\": line 96, bond: atoms 2 and 1 are already bonded on line 76: multiple bonds between two atoms"
expect_message "$scratch/err" "in.sdf: record 3 \"twice\": line 145, bond: atoms 3 and 2 are already bonded on line 126: multiple bonds between two atoms"
pass
