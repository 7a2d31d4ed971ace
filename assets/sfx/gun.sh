# A rifle shot in the open: a heavier bang whose echo comes back off the
# hills.
sox -n -r 44100 -c 1 "$tmp/crack.wav" synth 0.025 whitenoise highpass 1200 fade l 0 0.025 0.025
sox -n -r 44100 -c 1 "$tmp/body.wav" synth 0.5 brownnoise synth 0.5 whitenoise mix lowpass 2000 \
  synth 0.5 exp amod 2 0 0 0.3 20
sox -n -r 44100 -c 1 "$tmp/boom.wav" synth 0.4 sine 120/40 synth 0.4 exp amod 2.5 0 0 0.4 16
sox -m -v 1 "$tmp/crack.wav" -v 1 "$tmp/body.wav" -v 0.9 "$tmp/boom.wav" "$tmp/shot.wav"
sox "$tmp/shot.wav" "$tmp/echoed.wav" pad 0 1.2 echo 0.8 0.7 350 0.35 720 0.2
sox "$tmp/echoed.wav" "$out" lowpass 6000 reverb 30 60 60 trim 0 1.4 fade t 0 1.4 0.5
