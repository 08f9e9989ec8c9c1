#!/usr/bin/env bash
# Builds the WIF reader's fuzz target with clang, libFuzzer and AddressSanitizer; not part of the
# normal build. Run: build/fuzz/wif_fuzz -max_total_time=60 tests/data/wif
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p build/fuzz
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC \
    -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -Isrc \
    $(pkg-config --cflags Qt6Core) \
    tests/fuzz/wif_fuzz.cpp src/files/wifreader.cpp src/model/colourstring.cpp \
    $(pkg-config --libs Qt6Core) -o build/fuzz/wif_fuzz
