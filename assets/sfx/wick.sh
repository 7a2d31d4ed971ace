# A burning fuse: a bright hiss with sparks crackling in it, one second long
# and cut so that it loops without a seam.
sox -n -r 44100 -c 1 "$tmp/hiss.wav" synth 1.3 whitenoise highpass 2200 lowpass 9000 \
  tremolo 13 35 gain -10
sox -n -r 44100 -c 1 "$tmp/spark.wav" synth 0.004 whitenoise highpass 1500 fade l 0 0.004 0.004
scatter "$tmp/spark.wav" "$tmp/crackle.wav" 1.3 34 4711
sox -m -v 1 "$tmp/hiss.wav" -v 0.9 "$tmp/crackle.wav" "$tmp/fuse.wav"
loop_wrap "$tmp/fuse.wav" "$out" 1.0 0.25
level=-4
