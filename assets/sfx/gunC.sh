# A shot that glances off rock: a crack, then the whine of a ricochet.
sox -n -r 44100 -c 1 "$tmp/crack.wav" synth 0.02 whitenoise highpass 1500 fade l 0 0.02 0.02
sox -n -r 44100 -c 1 "$tmp/body.wav" synth 0.25 whitenoise lowpass 2500 \
  synth 0.25 exp amod 4 0 0 0.3 22
sox -n -r 44100 -c 1 "$tmp/whine.wav" synth 0.6 sine 3200/1100 synth 0.6 sine fmod 40 \
  synth 0.6 exp amod 1.67 0 0 8 14 gain -10 pad 0.06
sox -m -v 1 "$tmp/crack.wav" -v 0.9 "$tmp/body.wav" -v 1 "$tmp/whine.wav" "$tmp/shot.wav"
sox "$tmp/shot.wav" "$out" reverb 30 50 60 trim 0 0.9 fade t 0 0.9 0.2
