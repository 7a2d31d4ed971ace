# Reloading: a catch released, the slide pulled back, and pushed home.
click() { # <file> <centre Hz> <gain>
  sox -n -r 44100 -c 1 "$1" synth 0.05 whitenoise bandpass "$2" 3q \
    synth 0.05 exp amod 20 0 0 1 20 gain "$3"
}
click "$tmp/c1.wav" 3000 0
click "$tmp/c2.wav" 1800 3
click "$tmp/c3.wav" 1200 6
sox -n -r 44100 -c 1 "$tmp/slide.wav" synth 0.16 pinknoise bandpass 2400 2q tremolo 60 60 \
  fade q 0.03 0.16 0.04 gain -14
sox -n -r 44100 -c 1 "$tmp/ring.wav" synth 0.3 sine 2100 synth 0.3 sine mix 3350 \
  synth 0.3 exp amod 3.33 0 0 1 18 gain -22
sox "$tmp/slide.wav" "$tmp/d_slide.wav" pad 0.12
sox "$tmp/c2.wav" "$tmp/d_c2.wav" pad 0.3
sox "$tmp/c3.wav" "$tmp/d_c3.wav" pad 0.62
sox "$tmp/ring.wav" "$tmp/d_ring.wav" pad 0.63
sox -m -v 1 "$tmp/c1.wav" -v 1 "$tmp/d_slide.wav" -v 1 "$tmp/d_c2.wav" -v 1 "$tmp/d_c3.wav" \
  -v 1 "$tmp/d_ring.wav" "$tmp/reload.wav"
sox "$tmp/reload.wav" "$out" reverb 15 50 30 trim 0 1.0 fade t 0 1.0 0.1
