#!/usr/bin/env bash
# A photograph of our own (drawn by scripts/make_test_photo) imported by `beads import` and played
# to its pass by the runner's autoplayer; a second picture imported after it takes the next
# index, and the first keeps its index and its recorded pass.
# Usage: picture_import_test.sh BEADS_BINARY MAKE_TEST_PHOTO SHIPPED_CATALOGUE ADD_PICTURE_SCRIPT
set -euo pipefail
beads=$1
make_photo=$2
catalogue=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "picture import: $*" >&2; exit 1; }

"$make_photo" "$work/sunset.jpg"
bytes=$(stat -c %s "$work/sunset.jpg")
(( bytes > 100000 && bytes < 1500000 )) || fail "the photograph is $bytes bytes"

shipped=$(jq '.levels | length' "$catalogue")
out=$("$beads" import "$work/sunset.jpg" --size 32 --name "Sunset" --data-dir "$work/data")
grep -q "saved as Picture_Sunset, 32 x 24 pins in [1-8] colours" <<<"$out" || fail "import said: $out"

played=$("$beads" run --data-dir "$work/data" --level "$shipped" --autoplay 1 --dump "$work/one.json" 2>&1)
grep -q "^level $shipped (Picture_Sunset) passed: " <<<"$played" || fail "the run said: $played"
[[ $(jq -r '.prefs.CompletedLevels' "$work/one.json") == "$shipped" ]] || fail "the pass was not kept"

# A board wider than one drag of the iron across the screen is ironed in several grips.
wide=$("$beads" import "$work/sunset.jpg" --size 64 --name "Wide" --data-dir "$work/wide")
grep -q "saved as Picture_Wide, 64 x 48 pins" <<<"$wide" || fail "import said: $wide"
played=$("$beads" run --data-dir "$work/wide" --level "$shipped" --autoplay 1 2>&1)
grep -q "^level $shipped (Picture_Wide) passed: " <<<"$played" || fail "the wide board: $played"

# A second picture (a PNG) comes after it; the first keeps its place.
convert -size 90x60 gradient:yellow-navy "png:$work/second.png"
"$beads" import "$work/second.png" --name "Second" --data-dir "$work/data" >/dev/null
echo "wait 1" >"$work/wait.txt"
"$beads" run --data-dir "$work/data" --level "$shipped" --script "$work/wait.txt" --dump "$work/a.json" 2>/dev/null
"$beads" run --data-dir "$work/data" --level "$((shipped + 1))" --script "$work/wait.txt" --dump "$work/b.json" 2>/dev/null
[[ $(jq -r '.levelName' "$work/a.json") == "Picture_Sunset" ]] || fail "the first picture moved"
[[ $(jq -r '.levelName' "$work/b.json") == "Picture_Second" ]] || fail "the second picture is not next"
[[ $(jq -r '.prefs.CompletedLevels' "$work/b.json") == "$shipped" ]] || fail "the pass was lost"

# The level list's ADD PICTURE panel imports a picture of the data folder's import/ and starts it.
add_picture=$4
mkdir -p "$work/data/import"
convert -size 60x60 radial-gradient:orange-purple "png:$work/data/import/flower.png"
"$beads" run --data-dir "$work/data" --script "$add_picture" --dump "$work/c.json" 2>/dev/null
[[ $(jq -r '.levelName' "$work/c.json") == "Picture_flower" ]] || fail "ADD PICTURE: $(jq -c '{levelName, levelState}' "$work/c.json")"
[[ $(jq -r '.levelIndex' "$work/c.json") == "$((shipped + 2))" ]] || fail "ADD PICTURE: not after the others"

# A hostile picture is refused with a message and nothing saved.
printf '\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01' >"$work/hostile.jpg"
if "$beads" import "$work/hostile.jpg" --data-dir "$work/data" 2>"$work/err.txt"; then
  fail "a hostile JPEG was imported"
fi
grep -q "hostile.jpg: " "$work/err.txt" || fail "no message for the hostile JPEG: $(cat "$work/err.txt")"
[[ $(jq '.levels | length' "$work/data/my_pictures/catalogue.json") == 3 ]] || fail "the catalogue changed"
echo "picture import: ok"
