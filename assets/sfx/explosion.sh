# A blast: a falling low thump under a roar of filtered noise that rolls
# away, with a little debris crackle at the end.
sox -n -r 44100 -c 1 "$tmp/thump.wav" synth 0.7 sine 110/38 synth 0.7 exp amod 1.43 0 0 0.5 18
sox -n -r 44100 -c 1 "$tmp/roar.wav" synth 1.6 brownnoise synth 1.6 whitenoise mix \
  lowpass 2200 lowpass 1200 synth 1.6 exp amod 0.625 0 0 0.3 22 gain 2
sox -n -r 44100 -c 1 "$tmp/crack.wav" synth 0.04 whitenoise highpass 1000 fade l 0 0.04 0.04 gain -4
sox -n -r 44100 -c 1 "$tmp/bit.wav" synth 0.006 whitenoise bandpass 2500 1q fade l 0 0.006 0.006
scatter "$tmp/bit.wav" "$tmp/bits.wav" 0.9 22 90210
sox "$tmp/bits.wav" "$tmp/debris.wav" \
  fade t 0.1 0.9 0.6 gain -8 pad 0.45
sox -m -v 1 "$tmp/thump.wav" -v 0.9 "$tmp/roar.wav" -v 0.8 "$tmp/crack.wav" -v 1 "$tmp/debris.wav" \
  "$tmp/blast.wav"
sox "$tmp/blast.wav" -c 2 "$out" reverb 50 40 80 trim 0 1.6 fade t 0 1.6 0.4
