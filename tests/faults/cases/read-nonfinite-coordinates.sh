# Coordinates that no molfile can hold ("inf" from 1e300 or 1e309 in an
# AuxInfo) must fail their record with the reason, not be written as text
# that no molfile reader, write included, takes back; the record keeps its
# place and the records around it convert.
source "$(dirname "$0")/../faultCase.sh"

cat > "$scratch/in.inchi" <<'IN'
big
InChI=1S/CH4/h1H4
AuxInfo=1/0/N:1/rA:1C/rB:/rC:1e300,0,0;
good
InChI=1S/CH4/h1H4
AuxInfo=1/0/N:1/rA:1C/rB:/rC:1,0,0;
huge
InChI=1S/C2H6/c1-2/h1-2H3
AuxInfo=1/0/N:1,2/rA:2CC/rB:s1;/rC:0,1e309,0;1.5,0,0;
IN
cp "$scratch/in.inchi" "$scratch/copy.inchi"

status=0
"$tool" read "$scratch/in.inchi" > "$scratch/out.sdf" 2> "$scratch/err" || status=$?
expect_status "$status" 1
expect_same "$scratch/copy.inchi" "$scratch/in.inchi"
[ "$(sd_records "$scratch/out.sdf")" = 3 ] || fail "3 records in, $(sd_records "$scratch/out.sdf") out"
! grep -qiE 'inf|nan' "$scratch/out.sdf" || fail "a coordinate written as text no reader takes: $(cat "$scratch/out.sdf")"
expect_message "$scratch/err" 'in.inchi: record 1 "big": the AuxInfo on line 3 gives atom 1 the x coordinate inf'
expect_message "$scratch/err" 'in.inchi: record 3 "huge": the AuxInfo on line 9 gives atom 1 the y coordinate inf'
[ "$(message_lines "$scratch/err")" = 2 ] || fail "messages: $(cat "$scratch/err")"

# The good record reads back; the failed ones are places without atoms.
status=0
"$tool" write "$scratch/out.sdf" > "$scratch/back" 2> "$scratch/err2" || status=$?
expect_status "$status" 1
[ "$(sed -n 3p "$scratch/back")" = "InChI=1S/CH4/h1H4" ] || fail "read back: $(cat "$scratch/back")"
pass
