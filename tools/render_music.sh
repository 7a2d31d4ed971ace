#!/usr/bin/env bash
# Renders one ABC score into an Ogg Vorbis music stream.
#
#   render_music.sh <score.abc> <out.ogg> loop|once
#
# abc2midi -> fluidsynth (General MIDI sound font) -> sox -> oggenc.
# "loop": the score's length (rounded up to a whole bar) is the loop. What
# rings on after it (releases, reverb) is mixed back into the head, so the
# end runs into the start exactly as it would if the tune played on.
# "once": the tail rings out and the trailing silence is cut.
#
# A score may add sox effects for the whole mix with a comment line
#   % mix: <sox effects>
# Every step is deterministic: no clock, fixed seeds (sox -R, oggenc -s).
set -euo pipefail

score=$1 out=$2 mode=${3:-loop}
sf2=/usr/share/sounds/sf2/FluidR3_GM.sf2   # Debian: fluid-soundfont-gm
rate=44100
target_rms=-17   # dBFS: similar loudness from track to track
peak_max=-1.5   # dBFS, with room for the encoder

[ -f "$sf2" ] || { echo "render_music: sound font $sf2 missing (fluid-soundfont-gm)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox() { command sox -R -V1 "$@"; }

# Score -> MIDI. abc2midi reports errors but exits 0, so look at its output.
abc2midi "$score" -o "$tmp/score.mid" -silent >"$tmp/abc.log" 2>&1 || true
if grep -qiE "error|warning" "$tmp/abc.log" || [ ! -s "$tmp/score.mid" ]; then
  cat "$tmp/abc.log" >&2
  echo "render_music: $score does not convert" >&2
  exit 1
fi

# Loop length in samples: the last note-off, rounded up to a whole bar, in
# seconds through the tempo map.
loop_samples=$(python3 - "$tmp/score.mid" "$rate" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
rate = int(sys.argv[2])
division = struct.unpack('>H', data[12:14])[0]
pos, tempos, last_off, bar = 14, [], 0, 4 * division
while pos < len(data):
    size = struct.unpack('>I', data[pos + 4:pos + 8])[0]
    trk, pos = data[pos + 8:pos + 8 + size], pos + 8 + size
    i = tick = status = 0
    def vlq():
        global i
        v = 0
        while True:
            b = trk[i]; i += 1; v = (v << 7) | (b & 0x7f)
            if not b & 0x80:
                return v
    while i < len(trk):
        tick += vlq()
        b = trk[i]
        if b == 0xff:
            kind = trk[i + 1]; i += 2; n = vlq(); body = trk[i:i + n]; i += n
            if kind == 0x51:
                tempos.append((tick, int.from_bytes(body, 'big')))
            elif kind == 0x58 and tick == 0:
                bar = body[0] * division * 4 // (2 ** body[1])
        elif b in (0xf0, 0xf7):
            i += 1; n = vlq(); i += n
        else:
            if b & 0x80:
                status = b; i += 1
            kind = status & 0xf0
            args = trk[i:i + (1 if kind in (0xc0, 0xd0) else 2)]
            i += len(args)
            if kind == 0x80 or (kind == 0x90 and args[1] == 0):
                last_off = max(last_off, tick)
end = -(-last_off // bar) * bar
tempos = sorted(tempos) or [(0, 500000)]
secs, t0, us = 0.0, 0, 500000
for t, u in tempos:
    if t >= end:
        break
    secs += (t - t0) * us / 1e6 / division
    t0, us = t, u
secs += (end - t0) * us / 1e6 / division
print(round(secs * rate))
PY
)

fluidsynth -ni -q -g 0.5 -R 1 -C 1 -r "$rate" -O float -T wav \
  -F "$tmp/raw.wav" "$sf2" "$tmp/score.mid" >/dev/null 2>&1

mix=$(sed -n 's/^% mix: *//p' "$score" | head -n 1)
# Pad with silence so effects that ring (reverb, echo) keep their tail.
# shellcheck disable=SC2086
sox "$tmp/raw.wav" -c 2 "$tmp/fx.wav" pad 0 4 $mix

if [ "$mode" = loop ]; then
  sox "$tmp/fx.wav" "$tmp/head.wav" trim 0 "${loop_samples}s"
  sox "$tmp/fx.wav" "$tmp/tail.wav" trim "${loop_samples}s"
  sox -m -v 1 "$tmp/head.wav" -v 1 "$tmp/tail.wav" "$tmp/wrap.wav"
  sox "$tmp/wrap.wav" "$tmp/mix.wav" trim 0 "${loop_samples}s"
else
  # Ring out, then cut the silence and close with a short fade.
  sox "$tmp/fx.wav" "$tmp/rung.wav" reverse silence 1 0.01 -65d reverse
  sox "$tmp/rung.wav" "$tmp/mix.wav" fade t 0 -0 0.5
fi

# Loudness: bring the RMS to the target, but never let the peak pass peak_max.
read -r rms peak < <(sox "$tmp/mix.wav" -n stats 2>&1 |
  awk '/^RMS lev dB/ {r=$4} /^Pk lev dB/ {p=$4} END {print r, p}')
gain=$(awk -v r="$rms" -v p="$peak" -v t="$target_rms" -v m="$peak_max" \
  'BEGIN { g = t - r; if (p + g > m) g = m - p; printf "%.3f", g }')
sox "$tmp/mix.wav" -b 16 "$tmp/final.wav" gain "$gain"

mkdir -p "$(dirname "$out")"
oggenc -Q -q 5 -s 1 -o "$tmp/out.ogg" "$tmp/final.wav"
mv "$tmp/out.ogg" "$out"
