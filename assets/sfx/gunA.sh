# A pistol shot: a hard crack and a short body of noise, dry and quick.
sox -n -r 44100 -c 1 "$tmp/crack.wav" synth 0.02 whitenoise highpass 1500 fade l 0 0.02 0.02
sox -n -r 44100 -c 1 "$tmp/body.wav" synth 0.3 whitenoise lowpass 3000 \
  synth 0.3 exp amod 3.33 0 0 0.3 22 gain -2
sox -n -r 44100 -c 1 "$tmp/boom.wav" synth 0.25 sine 160/50 synth 0.25 exp amod 4 0 0 0.5 15
sox -m -v 1 "$tmp/crack.wav" -v 0.9 "$tmp/body.wav" -v 0.8 "$tmp/boom.wav" "$tmp/shot.wav"
sox "$tmp/shot.wav" "$out" reverb 20 50 40 trim 0 0.4 fade t 0 0.4 0.1
