#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, started on a free display number and stopped
# when the command ends: the tests that open windows run side by side, each on its own screen.
#   sa_ekranom.sh COMMAND [ARG...]
set -u
. "$(dirname "$0")/../scripts/virtuelni_ekran.sh"
trap 'exit 143' TERM INT
"$@"
