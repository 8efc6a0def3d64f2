# Sourced by the runner-script tests: plays committed scripts on the built runner and checks
# their final dumps. Usage in a test: source it with BEADS_BINARY SCRIPTS_FOLDER as "$1" "$2".
beads=$(realpath "$1")
scripts=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# play NAME: plays NAME.txt into its own fresh data folder and leaves its dump in $work/NAME.json.
play() {
  mkdir -p "$work/$1"
  "$beads" run --data-dir "$work/$1" --script "$scripts/$1.txt" --dump "$work/$1.json" \
    >"$work/$1.out" 2>&1 || fail "$1.txt exited with $?: $(tail -5 "$work/$1.out")"
}

# holds NAME TEXT: the dump of NAME has a line with TEXT.
holds() {
  grep -qF -- "$2" "$work/$1.json" || fail "$1: the dump has no line with '$2'"
}

# expect NAME JQ_FILTER WANTED: the filter on the dump gives the wanted compact JSON.
expect() {
  local got
  got=$(jq -c "$2" "$work/$1.json")
  [[ "$got" == "$3" ]] || fail "$1: $2 is $got, not $3"
}
