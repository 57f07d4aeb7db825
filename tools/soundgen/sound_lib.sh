# shellcheck shell=bash
# Shared helpers of the sound scripts: every sound is built from short synthesised parts with sox.
# Sourced, not run. The parts are written at one rate, mono, 16-bit, 12 dB below full scale so that several can
# be summed and filtered without clipping; the finished sound is normalised. Noise is seeded the same on every
# run (-R) and nothing is dithered (-D), so a rebuild writes the same bytes.

RATE=44100
SOX=(sox -R -D -V1)

# A number computed by awk, for the arithmetic bash cannot do.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# hz NOTE [CENTS]: the frequency of a note name such as C3, Eb4 or F#2, optionally raised by some cents.
hz() {
    awk -v note="$1" -v cents="${2:-0}" 'BEGIN {
        step["C"] = -9; step["D"] = -7; step["E"] = -5; step["F"] = -4; step["G"] = -2; step["A"] = 0; step["B"] = 2
        semis = step[substr(note, 1, 1)]
        rest = substr(note, 2)
        if (substr(rest, 1, 1) == "#") { semis++; rest = substr(rest, 2) }
        if (substr(rest, 1, 1) == "b") { semis--; rest = substr(rest, 2) }
        semis += 12 * (rest - 4) + cents / 100
        printf "%.3f", 440 * 2 ^ (semis / 12)
    }'
}

# tone OUT LEN WAVE FREQ DECAY [EFFECT...]: one tone that starts at once and dies away exponentially over LEN
# seconds by DECAY steps of 2 dB. FREQ may be a sweep (600/1100) or a note name (E5).
tone() {
    local out=$1 len=$2 wave=$3 freq=$4 decay=$5
    shift 5
    "${SOX[@]}" -r "$RATE" -n -b 16 -c 1 "$out" synth "$len" "$wave" "$freq" \
        synth "$len" exp amod "$(calc "1 / $len")" 0 0 1 "$decay" gain -12 "$@"
}

# noise OUT LEN COLOUR DECAY [EFFECT...]: a burst of noise that dies away like a tone.
noise() {
    local out=$1 len=$2 colour=$3 decay=$4
    shift 4
    "${SOX[@]}" -r "$RATE" -n -b 16 -c 1 "$out" synth "$len" "$colour" \
        synth "$len" exp amod "$(calc "1 / $len")" 0 0 1 "$decay" gain -12 "$@"
}

# mix OUT IN IN [IN...]: the inputs summed, each at its own level (the shorter ones end in silence).
mix() {
    local out=$1
    shift
    local inputs=()
    for f in "$@"; do
        inputs+=(-v 1 "$f")
    done
    "${SOX[@]}" -m "${inputs[@]}" -b 16 "$out"
}

# finish IN OUT PEAK: the final file, its loudest sample at PEAK dBFS and its last 20 ms faded out, so that
# whatever still rings at the end stops without a click.
finish() {
    "${SOX[@]}" "$1" -r "$RATE" -b 16 -c 1 -e signed-integer "$2" gain -n "$3" fade h 0 -0 0.02
}
