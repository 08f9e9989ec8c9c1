#!/usr/bin/env bash
# Runs the X11 clipboard reader's test against a private X server.
#   usage: x11clipboard.sh PATH/TO/x11clipboard_test
set -euo pipefail
trap 'kill ${xvfb:-} 2>/dev/null || true' EXIT
source "$(dirname "$0")/e2e_display.sh" 250
"$1"
