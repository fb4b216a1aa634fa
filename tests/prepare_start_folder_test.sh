#!/usr/bin/env bash
# The start folder is prepared from whatever converters the build holds:
# a missing one is named, the rest is copied, and the script succeeds.
set -euo pipefail
script=${1:?prepare-start-folder.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/build/converters"
echo yedra > "$work/build/converters/TransMirtalYedra"
bash "$script" "$work/start" "$work/build" 2> "$work/said" || fail "one converter built: the script failed"
[ "$(cat "$work/start/TransMirtalYedra")" = yedra ] || fail "TransMirtalYedra not copied"
[ ! -e "$work/start/TransMirtalRayuela" ] || fail "TransMirtalRayuela copied from nowhere"
grep -q TransMirtalRayuela "$work/said" || fail "the missing TransMirtalRayuela is not named"
! grep -q TransMirtalYedra "$work/said" || fail "TransMirtalYedra named as missing"
[ -f "$work/start/Castellano.INI" ] || fail "the delivered files not copied"

rm -f "$work/build/converters/"*
bash "$script" "$work/start2" "$work/build" 2> "$work/said" || fail "no converter built: the script failed"
[ "$(grep -c 'TransMirtal' "$work/said")" = 2 ] || fail "both missing converters not named"
echo ok
