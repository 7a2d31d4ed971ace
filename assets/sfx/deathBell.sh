# A low church-bell toll: the partials of a minor-third bell over a hum
# note, each a slightly beating pair that dies away at its own rate, and a
# soft clapper strike on top.
base=196
len=1.8
partials=( # ratio  decay over the toll (dB)  gain (dB)
  0.5   30  -3
  1.0   40  -2
  1.19  50  -5
  1.5   60  -9
  2.0   56  -5
  2.51  70  -12
  3.0   80  -14
  4.17  90  -18
)
files=()
for ((k = 0; k < ${#partials[@]}; k += 3)); do
  f=$(awk -v b=$base -v r="${partials[k]}" 'BEGIN { printf "%.2f %.2f", b * r, b * r + 0.9 + r }')
  read -r f1 f2 <<<"$f"
  # exp as amplitude modulation: one cycle over the toll, an instant rise,
  # then a fall of the given number of dB (its amplitude is in 2 dB steps).
  sox -n -r 44100 -c 1 "$tmp/p$k.wav" synth "$len" sine "$f1" synth "$len" sine mix "$f2" \
    synth "$len" exp amod "$(awk -v l=$len 'BEGIN { print 1 / l }')" 0 0 0.2 \
    "$(( ${partials[k+1]} / 2 ))" gain "${partials[k+2]}"
  files+=(-v 1 "$tmp/p$k.wav")
done
sox -n -r 44100 -c 1 "$tmp/strike.wav" synth 0.05 pinknoise \
  bandpass 1800 1.5q fade l 0 0.05 0.05 gain -16 pad 0 1.75
sox -m "${files[@]}" -v 1 "$tmp/strike.wav" "$tmp/bell.wav"
sox "$tmp/bell.wav" -c 2 "$out" reverb 40 50 70 trim 0 "$len" fade t 0 "$len" 0.25
