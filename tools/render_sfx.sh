#!/usr/bin/env bash
# Renders one sound-effect recipe into an MP3 or Ogg Vorbis file.
#
#   render_sfx.sh <recipe.sh> <out.mp3|out.ogg>
#
# A recipe is a short list of sox commands, run here in bash with:
#   $out     the WAV file it must write (mono or stereo, 44100 Hz)
#   $tmp     a scratch folder for intermediate files
#   sox      sox in repeatable mode (fixed seeds for noise and dither)
#   loop_wrap <in> <result> <length_s> <cross_s>
#            cuts <in> to <length_s> so it loops seamlessly: the part just
#            after the cut is cross-faded into the head
#   scatter <in> <result> <length_s> <count> <seed>
#            <count> copies of <in> at pseudo-random times and gains (a fixed
#            generator, so the same seed gives the same pattern): crackle
#   level    peak level in dBFS the result is normalised to (default -1)
# Output: 44100 Hz, peak at $level; MP3 by lame (CBR 128k, no replay-gain
# scan, so the bytes never change), Ogg by oggenc with a fixed serial.
set -euo pipefail

recipe=$1 dest=$2
rate=44100
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out=$tmp/recipe.wav
level=-1.5
sox() { command sox -R -V1 "$@"; }

loop_wrap() {
  local in=$1 result=$2 len=$3 x=$4
  sox "$in" "$tmp/lw_head.wav" trim 0 "$x" fade q "$x"
  sox "$in" "$tmp/lw_over.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  sox -m -v 1 "$tmp/lw_head.wav" -v 1 "$tmp/lw_over.wav" "$tmp/lw_join.wav"
  sox "$in" "$tmp/lw_body.wav" trim "$x" "=$len"
  sox "$tmp/lw_join.wav" "$tmp/lw_body.wav" "$result"
}

scatter() {
  local in=$1 result=$2 len=$3 count=$4 seed=$5 spread
  # Park-Miller generator: exact in awk's doubles, the same in every awk.
  spread=$(awk -v n="$count" -v len="$len" -v x="$seed" 'BEGIN {
    r = "remix"; d = "delay"
    for (i = 0; i < n; i++) {
      x = (x * 16807) % 2147483647; g = 0.25 + 0.75 * x / 2147483647
      x = (x * 16807) % 2147483647; t = len * x / 2147483647
      r = r sprintf(" 1v%.3f", g); d = d sprintf(" %.4f", t)
    }
    print r, d }')
  # shellcheck disable=SC2086
  sox "$in" "$tmp/sc_multi.wav" $spread
  sox "$tmp/sc_multi.wav" "$tmp/sc_mono.wav" remix -m -
  sox "$tmp/sc_mono.wav" "$result" pad 0 "$len" trim 0 "$len"
}

# shellcheck source=/dev/null
source "$recipe"
[ -s "$out" ] || { echo "render_sfx: $recipe wrote no sound" >&2; exit 1; }

sox "$out" -r "$rate" -b 16 "$tmp/final.wav" gain -n "$level"
mkdir -p "$(dirname "$dest")"
case "$dest" in
  *.mp3) lame --quiet --noreplaygain -q 2 -b 128 "$tmp/final.wav" "$tmp/enc" ;;
  *.ogg) oggenc -Q -q 5 -s 1 -o "$tmp/enc" "$tmp/final.wav" ;;
  *) echo "render_sfx: unknown format of $dest" >&2; exit 1 ;;
esac
mv "$tmp/enc" "$dest"
