# A jet of fire: a soft roar that swells, flutters and dies with the flame,
# with a few sparks crackling.
sox -n -r 44100 -c 1 "$tmp/roar.wav" synth 1.25 brownnoise synth 1.25 pinknoise mix \
  lowpass 1400 tremolo 9 25 fade q 0.12 1.25 0.45
sox -n -r 44100 -c 1 "$tmp/spark.wav" synth 0.005 whitenoise highpass 1500 fade l 0 0.005 0.005
scatter "$tmp/spark.wav" "$tmp/sparks.wav" 1.25 18 1234
sox "$tmp/sparks.wav" "$tmp/crackle.wav" fade t 0.1 1.25 0.5 gain -6
sox -m -v 1 "$tmp/roar.wav" -v 1 "$tmp/crackle.wav" "$tmp/fire.wav"
sox "$tmp/fire.wav" "$out" reverb 30 50 50
level=-2
