# Sourced by every fault case: its arguments, a scratch folder removed on any
# exit, and the checks the cases share. A case ends with "pass" or exits
# non-zero through "fail" with what it saw.
set -euo pipefail
bin=${1:?usage: CASE.sh BIN_DIR SAMPLES_DIR}
samples=${2:?usage: CASE.sh BIN_DIR SAMPLES_DIR}
tool="$bin/tavr-inchi"
runner="$bin/tavr-inchi-dask"
scratch=$(mktemp -d)
started_pids=()
cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
case_name=$(basename "$0" .sh)

fail() { echo "FAIL $case_name: $*" >&2; exit 1; }
pass() { echo "pass $case_name"; exit 0; }

# Records of an SD file: lines that are "$$$$" alone.
sd_records() { grep -c '^\$\$\$\$$' "$1" || true; }

# A file's bytes stayed as they were: expect_same COPY FILE.
expect_same() { cmp -s "$1" "$2" || fail "$2 changed"; }

# The exit status of the last run against what it should be.
expect_status() { [ "$1" = "$2" ] || fail "exit status $1, expected $2"; }

# Standard error holds the text: expect_message FILE TEXT.
expect_message() { grep -qF -- "$2" "$1" || fail "no message \"$2\" in: $(head -c 2000 "$1")"; }

# The lines of standard error but for the summary line every run ends with.
message_lines() { grep -v -E '^tavr-inchi: [0-9]+ records? read, ' "$1" | grep -c . || true; }
