# A lever thrown: a sharp latch click, then a short wooden-metal clunk.
sox -n -r 44100 -c 1 "$tmp/click.wav" synth 0.012 whitenoise highpass 2500 fade l 0 0.012 0.012
sox -n -r 44100 -c 1 "$tmp/thud.wav" synth 0.16 sine 140:70 fade l 0 0.16 0.15
sox -n -r 44100 -c 1 "$tmp/knock.wav" synth 0.08 brownnoise bandpass 600 2q fade l 0 0.08 0.08 gain 6
sox -n -r 44100 -c 1 "$tmp/tick.wav" synth 0.03 square 1900 synth 0.03 sine mix 2630 \
  fade l 0 0.03 0.03 gain -10
sox -m -v 1 "$tmp/thud.wav" -v 1 "$tmp/knock.wav" "$tmp/clunk.wav"
sox "$tmp/clunk.wav" "$tmp/clunk_d.wav" pad 0.045
sox "$tmp/tick.wav" "$tmp/tick_d.wav" pad 0.03
sox -m -v 1 "$tmp/click.wav" -v 1 "$tmp/tick_d.wav" -v 0.9 "$tmp/clunk_d.wav" "$tmp/lever.wav"
sox "$tmp/lever.wav" "$out" reverb 15 50 30 trim 0 0.32 fade t 0 0.32 0.08
