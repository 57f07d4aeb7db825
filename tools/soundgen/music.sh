#!/usr/bin/env bash
# Writes the background music: a gentle tune on the pentatonic scale of C, plucked like a harp, over a soft
# pad and a plucked bass; sixteen bars at about 83 beats a minute, made to loop without a seam.
# Usage: music.sh OUT.wav
set -euo pipefail
# shellcheck source=sound_lib.sh
source "$(dirname "$0")/sound_lib.sh"

out=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Whole numbers of samples per eighth note keep the three voices exactly in step.
eighth=16000
bar=$((8 * eighth))

# One bar per line: the chord, then the tune as note:eighths (r is a rest).
score=(
    "C   E5:2 G5:1 E5:1 D5:2 C5:2"
    "Am  A4:3 C5:1 E5:2 D5:2"
    "F   C5:2 A4:1 C5:1 D5:2 E5:2"
    "G   D5:4 G4:1 A4:1 D5:2"
    "C   E5:2 G5:2 A5:1 G5:1 E5:2"
    "Am  C5:2 E5:1 D5:1 C5:2 A4:2"
    "Dm  D5:3 E5:1 A4:2 C5:2"
    "G   D5:6 r:2"
    "F   A5:2 G5:1 E5:1 C5:2 A4:2"
    "G   G4:1 A4:1 D5:2 G5:2 D5:2"
    "Em  E5:3 G5:1 E5:2 D5:2"
    "Am  C5:2 A4:2 E5:4"
    "F   A5:2 G5:1 A5:1 C6:2 A5:2"
    "G   G5:3 E5:1 D5:2 G4:2"
    "C   E5:2 D5:1 C5:1 A4:2 C5:2"
    "G   D5:4 G4:2 A4:2"
)

# Each chord: the three pad notes, then the bass root and fifth.
declare -A pad=(
    [C]="C3 E3 G3" [Am]="C3 E3 A3" [F]="C3 F3 A3" [G]="B2 D3 G3" [Dm]="D3 F3 A3" [Em]="B2 E3 G3"
)
declare -A bass=(
    [C]="C3 G2" [Am]="A2 E2" [F]="F2 C3" [G]="G2 D3" [Dm]="D3 A2" [Em]="E2 B2"
)

# pluck_note OUT NOTE SAMPLES: a plucked note that rings for its length and is faded at both ends, so that
# joined notes never click.
pluck_note() {
    "${SOX[@]}" -r "$RATE" -n -b 16 -c 1 "$1" synth "${3}s" pluck "$2" gain -12 fade q 100s "${3}s" 600s
}

rest() {
    "${SOX[@]}" -r "$RATE" -n -b 16 -c 1 "$1" trim 0 "${2}s"
}

# pad_chord OUT "N1 N2 N3": a bar of soft chord; each note a sine with a triangle six cents sharp beside it,
# breathing in and out with the bar.
pad_chord() {
    local voices=() note
    for note in $2; do
        voices+=(sine "$(hz "$note")" triangle "$(hz "$note" 6)")
    done
    "${SOX[@]}" -r "$RATE" -c 6 -n -b 16 -c 1 "$1" synth "${bar}s" "${voices[@]}" \
        remix - gain -12 lowpass 900 fade q 0.4 "${bar}s" 0.6
}

melody=()
bassline=()
pads=()
n=0
for line in "${score[@]}"; do
    read -r chord notes <<<"$line"
    for token in $notes; do
        note=${token%%:*}
        len=$((${token##*:} * eighth))
        n=$((n + 1))
        if [ "$note" = r ]; then
            rest m_$n.wav "$len"
        else
            pluck_note m_$n.wav "$note" "$len"
        fi
        melody+=("m_$n.wav")
    done
    read -r root fifth <<<"${bass[$chord]}"
    pluck_note b_${n}_1.wav "$root" $((4 * eighth))
    pluck_note b_${n}_2.wav "$fifth" $((4 * eighth))
    bassline+=("b_${n}_1.wav" "b_${n}_2.wav")
    pad_chord p_$n.wav "${pad[$chord]}"
    pads+=("p_$n.wav")
done

"${SOX[@]}" "${melody[@]}" -b 16 melody.wav lowpass 4500
"${SOX[@]}" "${bassline[@]}" -b 16 bass.wav lowpass 700
"${SOX[@]}" "${pads[@]}" -b 16 pads.wav
"${SOX[@]}" -m -v 0.5 melody.wav -v 0.45 bass.wav -v 0.22 pads.wav -b 16 dry.wav

# The room: reverb over the whole piece, with three seconds of silence after it for the tail to ring into.
"${SOX[@]}" dry.wav -b 16 wet.wav pad 0 3 reverb 40 50 70 gain -6

# The loop: the tail that rang past the end is laid over the beginning, which is where it sounds when the
# piece repeats.
length=$((16 * bar))
"${SOX[@]}" wet.wav -b 16 body.wav trim 0 "${length}s"
"${SOX[@]}" wet.wav -b 16 tail.wav trim "${length}s"
"${SOX[@]}" -m -v 1 body.wav -v 1 tail.wav -b 16 loop.wav
# Not faded at the end like the short sounds: the end runs straight on into the beginning.
"${SOX[@]}" loop.wav -b 16 -e signed-integer "$out" gain -n -6
