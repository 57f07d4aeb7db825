#!/usr/bin/env bash
# Writes the phrase file the client reads beside itself: the two phrase lists as the sections [Phrase1] and
# [Phrase2], each with num= and the phrases under the keys 1, 2, ... in list order. The lists are kept as UTF-8
# text, one phrase a line; the file is GBK with CRLF line ends, as the client's INI files are.
# Usage: chat_ini.sh LIST1 LIST2 OUT
set -euo pipefail

section() {
    local name=$1 file=$2 count phrase
    count=$(grep -c '' "$file")
    printf '[%s]\r\nnum=%d\r\n' "$name" "$count"
    count=0
    while IFS= read -r phrase || [ -n "$phrase" ]; do
        count=$((count + 1))
        printf '%d=%s\r\n' "$count" "$phrase"
    done <"$file"
}

out=$3
{
    section Phrase1 "$1"
    printf '\r\n'
    section Phrase2 "$2"
} | iconv -f UTF-8 -t GBK >"$out.tmp"
mv "$out.tmp" "$out"
