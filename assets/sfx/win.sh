# A bright rising jingle: C-E-G-C plucked on a celesta-like tone, then a
# sparkling major chord that rings out.
note() { # <file> <semitones from A4> <length> <gain>
  # A pluck with a sine an octave up, dying away by 36 dB over its length.
  sox -n -r 44100 -c 1 "$1" synth "$3" pluck "%$2" synth "$3" sine mix "%$(( $2 + 12 ))" \
    synth "$3" exp amod "$(awk -v l="$3" 'BEGIN { print 1 / l }')" 0 0 0.4 18 gain "$4"
}
note "$tmp/n1.wav" 3 0.5 -3          # C5
note "$tmp/n2.wav" 7 0.5 -3          # E5
note "$tmp/n3.wav" 10 0.5 -3         # G5
note "$tmp/c1.wav" 15 1.2 -2         # C6
note "$tmp/c2.wav" 10 1.2 -6         # G5
note "$tmp/c3.wav" 7 1.2 -6          # E5
note "$tmp/c4.wav" 22 0.9 -12        # G6 sparkle
sox "$tmp/n2.wav" "$tmp/d2.wav" pad 0.11
sox "$tmp/n3.wav" "$tmp/d3.wav" pad 0.22
sox -m "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/chord.wav"
sox "$tmp/chord.wav" "$tmp/d4.wav" pad 0.33
sox "$tmp/c4.wav" "$tmp/d5.wav" pad 0.45
sox -m -v 1 "$tmp/n1.wav" -v 1 "$tmp/d2.wav" -v 1 "$tmp/d3.wav" -v 1 "$tmp/d4.wav" -v 1 "$tmp/d5.wav" \
  "$tmp/jingle.wav"
sox "$tmp/jingle.wav" -c 2 "$out" reverb 30 50 60 trim 0 1.6 fade t 0 1.6 0.25
