# A blade spinning: one whoosh per turn, 0.4 s a turn, cut to loop without a
# seam (it also plays once on its own).
sox -n -r 44100 -c 1 "$tmp/air.wav" synth 0.8 pinknoise bandpass 900 1.2q \
  synth 0.8 sine amod 2.5 0 75 gain 3
loop_wrap "$tmp/air.wav" "$out" 0.4 0.1
