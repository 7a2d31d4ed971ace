# A faster, higher spin than swoosh2: 0.3 s a turn, looping without a seam.
sox -n -r 44100 -c 1 "$tmp/air.wav" synth 0.6 pinknoise bandpass 1400 1.5q \
  synth 0.6 sine amod 3.333 0 75 gain 3
loop_wrap "$tmp/air.wav" "$out" 0.3 0.075
