# An arrow loosed: the bow string's low twang and the shaft hissing away.
sox -n -r 44100 -c 1 "$tmp/twang.wav" synth 0.35 pluck 98 synth 0.35 pluck mix 147 \
  synth 0.35 exp amod 2.86 0 0 0.5 16 gain -2
sox -n -r 44100 -c 1 "$tmp/hiss.wav" synth 0.4 pinknoise bandpass 1600 1.2q \
  bend 0,700,0.4 fade q 0.05 0.4 0.3 gain -4
sox -m -v 1 "$tmp/twang.wav" -v 1 "$tmp/hiss.wav" "$tmp/shot.wav"
sox "$tmp/shot.wav" "$out" reverb 20 50 40 trim 0 0.45 fade t 0 0.45 0.1
