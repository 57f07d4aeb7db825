#!/usr/bin/env bash
# Speaks every phrase of the two phrase lists in Mandarin, once in a woman's and once in a man's voice, and
# writes each recording under every name a player's voice fields can give it:
#   v + tag + gender + "0" + list + number + ".wav"
# where tag is the player's VoiceTagA followed by VoiceTagB, gender is 0 (woman) or 1 (man), the 0 is the voice
# set (always 0), list is 0 or 1 and number counts the phrases of that list from 1.
# Usage: voices.sh OUT_DIR LIST1 LIST2 TAG...
set -euo pipefail

out=$1
lists=("$2" "$3")
shift 3
tags=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Gender 0 is a woman's voice, 1 a man's. The Pinyin voice reads Chinese characters with their tones.
voices=(cmn-latn-pinyin+f3 cmn-latn-pinyin+m3)

mkdir -p "$out"
rm -f "$out"/v*.wav
for list in 0 1; do
    number=0
    while IFS= read -r phrase || [ -n "$phrase" ]; do
        number=$((number + 1))
        for gender in 0 1; do
            espeak-ng -v "${voices[$gender]}" -s 150 -w "$work/raw.wav" -- "$phrase"
            sox -R -D -V1 "$work/raw.wav" -b 16 "$work/spoken.wav" gain -n -3
            for tag in "${tags[@]}"; do
                cp "$work/spoken.wav" "$out/v${tag}${gender}0${list}${number}.wav"
            done
        done
    done <"${lists[$list]}"
done
