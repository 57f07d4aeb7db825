#!/usr/bin/env bash
# Writes the short sounds of the table into the shared sound folders below DIST:
#   common/music  card played, card taken, shuffle, dice, countdown tick, coins moved
#   common/pk     dealt card, card raised, card lowered, hand shown, no bull or declined, hint
#   common/qorv   bet placed, round won, round lost
# Each is under 1.5 seconds, mono, 16-bit, its loudest sample 1 dB below full scale.
# Usage: effects.sh DIST
set -euo pipefail
# shellcheck source=sound_lib.sh
source "$(dirname "$0")/sound_lib.sh"

dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A bright metallic ping: partials that are not harmonic, as struck coins and chips give.
ping() {
    local out=$1 base=$2 delay=$3
    tone p1.wav 0.35 sine "$base" 22
    tone p2.wav 0.25 sine "$(calc "$base * 2.76")" 26 vol 0.5
    tone p3.wav 0.02 sine "$(calc "$base * 5.4")" 10 vol 0.3
    mix "$out" p1.wav p2.wav p3.wav
    "${SOX[@]}" "$out" -b 16 ping_tmp.wav pad "$delay" 0
    mv ping_tmp.wav "$out"
}

# A card snapped onto the cloth: a crisp tick of noise over a soft thump.
card_snap() {
    local out=$1 len=$2 centre=$3
    noise s1.wav "$len" whitenoise 20 bandpass "$centre" 0.8q
    tone s2.wav "$len" sine 180 15 vol 0.6
    mix "$out" s1.wav s2.wav
}

# Dealt card: the shortest, crispest snap, heard nineteen times a deal.
card_snap deal.wav 0.06 3200
finish deal.wav "$dist/common/pk/sys010.wav" -1

# Card raised and lowered: a quick glide up or down over a light tick.
noise tick.wav 0.03 whitenoise 20 highpass 2500
tone up.wav 0.12 sine 520/1040 12
mix raise.wav up.wav tick.wav
finish raise.wav "$dist/common/pk/sys020.wav" -1
tone down.wav 0.12 sine 900/450 12
mix lower.wav down.wav tick.wav
finish lower.wav "$dist/common/pk/sys030.wav" -1

# Hand shown: the swish of cards turning over, then their snap on the table.
"${SOX[@]}" -r "$RATE" -n -b 16 -c 1 swish.wav synth 0.22 pinknoise gain -12 bandpass 3000 1.2q fade q 0.12 0.22 0.1 vol 0.7
card_snap snap.wav 0.1 2600
"${SOX[@]}" snap.wav -b 16 snap_late.wav pad 0.2 0
mix shown.wav swish.wav snap_late.wav
finish shown.wav "$dist/common/pk/sys070.wav" -1

# No bull, or the banker declined: two muted low notes falling a fourth.
tone n1.wav 0.22 triangle G3 14 lowpass 1200
tone n2.wav 0.3 triangle D3 16 lowpass 1000 pad 0.16 0
mix nobull.wav n1.wav n2.wav
finish nobull.wav "$dist/common/pk/sys080.wav" -1

# Hint: a gentle rising pair of bell notes.
tone h1.wav 0.45 sine E6 14
tone h1o.wav 0.2 sine E7 20 vol 0.2
tone h2.wav 0.4 sine A6 14 pad 0.13 0
tone h2o.wav 0.2 sine A7 20 vol 0.2 pad 0.13 0
mix hint.wav h1.wav h1o.wav h2.wav h2o.wav
finish hint.wav "$dist/common/pk/sys110.wav" -1

# Card played: a firmer, lower slap than the dealt card.
noise slap.wav 0.18 whitenoise 24 lowpass 2200
tone thump.wav 0.18 sine 120 20
mix dapai.wav slap.wav thump.wav
finish dapai.wav "$dist/common/music/dapai.wav" -1

# Card taken: a short soft slide of a card off the pile.
"${SOX[@]}" -r "$RATE" -n -b 16 -c 1 qupai.wav synth 0.25 pinknoise gain -12 bandpass 3200 1q fade q 0.08 0.25 0.15
finish qupai.wav "$dist/common/music/qupai.wav" -1

# Shuffle: a riffle of quick card ticks slowing down, then the deck squared with a tap.
"${SOX[@]}" -r "$RATE" -n -b 16 -c 1 fast.wav synth 0.5 whitenoise synth 0.5 exp amod 34 0 0 1 12 gain -12
"${SOX[@]}" -r "$RATE" -n -b 16 -c 1 slow.wav synth 0.5 whitenoise synth 0.5 exp amod 22 0 0 1 12 gain -12
"${SOX[@]}" fast.wav slow.wav -b 16 riffle.wav bandpass 3000 1q fade q 0.15 1.0 0.25
card_snap square.wav 0.12 2000
"${SOX[@]}" square.wav -b 16 square_late.wav pad 1.05 0
mix shuffle.wav riffle.wav square_late.wav
finish shuffle.wav "$dist/common/music/xipai.wav" -1

# Dice: a few hard clacks, each quieter and sooner than the one before.
clacks=()
i=0
for at in 0 0.21 0.37 0.49 0.58 0.64; do
    level=$(calc "1 - $i * 0.13")
    noise c_n.wav 0.05 whitenoise 22 bandpass 2400 2q
    tone c_t.wav 0.05 square "$(calc "1500 + $i * 90")" 20 lowpass 3000 vol 0.4
    mix c_$i.wav c_n.wav c_t.wav
    "${SOX[@]}" c_$i.wav -b 16 c_at_$i.wav vol "$level" pad "$at" 0
    clacks+=("c_at_$i.wav")
    i=$((i + 1))
done
mix dice.wav "${clacks[@]}"
finish dice.wav "$dist/common/music/zhise.wav" -1

# Countdown tick: a clear wooden tok.
tone k1.wav 0.12 sine 1000 25
tone k2.wav 0.05 sine 2500 25 vol 0.4
mix tok.wav k1.wav k2.wav
finish tok.wav "$dist/common/music/tishi.wav" -1

# Coins moved: a slide of metal on cloth with coins clinking against each other.
"${SOX[@]}" -r "$RATE" -n -b 16 -c 1 slide.wav synth 0.5 pinknoise gain -12 highpass 3000 fade q 0.05 0.5 0.3 vol 0.25
ping m1.wav 2900 0
ping m2.wav 3300 0.09
ping m3.wav 3100 0.2
ping m4.wav 3500 0.33
mix coins.wav slide.wav m1.wav m2.wav m3.wav m4.wav
finish coins.wav "$dist/common/music/coin_move.wav" -1

# Bet placed: chips set down on the stake, clink on clink.
ping b1.wav 2400 0
ping b2.wav 2650 0.1
ping b3.wav 2500 0.17
card_snap bset.wav 0.05 1500
mix bet.wav b1.wav b2.wav b3.wav bset.wav
finish bet.wav "$dist/common/qorv/showmoney.wav" -1

# Round won: a bright rising arpeggio ending on a held bell.
parts=()
i=0
for note in C5 E5 G5 C6; do
    at=$(calc "$i * 0.11")
    len=0.35
    if [ "$note" = C6 ]; then len=0.85; fi
    tone w_$i.wav "$len" pluck "$note" 8 pad "$at" 0
    tone wb_$i.wav "$len" sine "$note" 14 vol 0.35 pad "$at" 0
    parts+=("w_$i.wav" "wb_$i.wav")
    i=$((i + 1))
done
mix win.wav "${parts[@]}"
finish win.wav "$dist/common/qorv/win.wav" -1

# Round lost: three soft notes sinking through a minor chord.
parts=()
i=0
for note in G4 Eb4 C4; do
    at=$(calc "$i * 0.26")
    len=0.4
    if [ "$note" = C4 ]; then len=0.7; fi
    tone l_$i.wav "$len" triangle "$note" 10 lowpass 1500 pad "$at" 0
    parts+=("l_$i.wav")
    i=$((i + 1))
done
mix lost.wav "${parts[@]}"
finish lost.wav "$dist/common/qorv/lost.wav" -1
