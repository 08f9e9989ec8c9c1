#!/usr/bin/env bash
# The real program converting under a file-size limit (ulimit -f): every kind of file it writes
# fails with its Dutch reason and exit 1, the file it would have replaced stays as it was, and
# nothing is left beside it. No signal ends the program.
#   usage: filesizelimit.sh PATH/TO/zelk WIF_FILE
set -uo pipefail
zelk=$(realpath "$1")
draft=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work

failures=0
for kind in kzpp wif png jpg pdf rtf txt; do
    mkdir "$work/$kind"
    target=$work/$kind/uit.$kind
    printf 'oud\n' >"$target"
    # Standard error through a pipe, which no file-size limit holds back.
    errors=$( (ulimit -f 0 && exec "$zelk" --export "$target" "$draft") 2>&1 >/dev/null)
    code=$?
    if [ "$code" != 1 ]; then
        echo "$kind: exit $code, expected 1" >&2
        failures=$((failures + 1))
    fi
    if [[ "$errors" != *"het bestand wordt te groot"* ]]; then
        echo "$kind: no Dutch reason on standard error: $errors" >&2
        failures=$((failures + 1))
    fi
    if [ "$(cat "$target")" != oud ] || [ "$(ls -A "$work/$kind")" != "uit.$kind" ]; then
        echo "$kind: the old file was not kept alone: $(ls -A "$work/$kind")" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
