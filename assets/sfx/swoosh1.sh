# A quick swing through the air, rising.
sox -n -r 44100 -c 1 "$tmp/air.wav" synth 0.32 pinknoise bandpass 700 1.5q \
  bend 0,900,0.3 fade h 0.14 0.32 0.18
sox "$tmp/air.wav" "$out" reverb 15 50 30 trim 0 0.32
