# A title that starts with "$$$$" ends an SD record where it stands: read
# must write it with one leading blank, so that its SD output has as many
# records as its input, each reading back to its InChI, the title otherwise
# unchanged.
source "$(dirname "$0")/../faultCase.sh"

cat > "$scratch/in.inchi" <<'IN'
$$$$
InChI=1S/CH4/h1H4
AuxInfo=1/0/N:1/rA:1C/rB:/rC:0,0,0;
$$$$ ethane $$$$
InChI=1S/C2H6/c1-2/h1-2H3
AuxInfo=1/0/N:1,2/rA:2CC/rB:s1;/rC:0,0,0;1.5,0,0;
methanol
InChI=1S/CH4O/c1-2/h2H,1H3
AuxInfo=1/0/N:1,2/rA:2CO/rB:s1;/rC:0,0,0;1.5,0,0;
IN
cp "$scratch/in.inchi" "$scratch/copy.inchi"

status=0
"$tool" read "$scratch/in.inchi" > "$scratch/out.sdf" 2> "$scratch/err" || status=$?
expect_status "$status" 0
expect_same "$scratch/copy.inchi" "$scratch/in.inchi"
[ "$(sd_records "$scratch/out.sdf")" = 3 ] || fail "3 records in, $(sd_records "$scratch/out.sdf") out"
titles=$(awk 'NR == 1 || previous == "$$$$" { print } { previous = $0 }' "$scratch/out.sdf")
[ "$titles" = $' $$$$\n $$$$ ethane $$$$\nmethanol' ] || fail "titles: $titles"

status=0
"$tool" write "$scratch/out.sdf" > "$scratch/back" 2> "$scratch/err" || status=$?
expect_status "$status" 0
[ "$(grep '^InChI=' "$scratch/back")" = "$(grep '^InChI=' "$scratch/in.inchi")" ] || fail "read back: $(cat "$scratch/back")"
pass
