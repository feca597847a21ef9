#!/bin/sh
# Compiler launcher of the one-unit checks: runs the compile command it is given with
# -fsyntax-only, its warnings left to the program's own build, and leaves an empty object file
# behind once the unit passes, so that it is checked again only when one of its files changes.
set -e
object=
previous=
for argument in "$@"; do
  [ "$previous" = -o ] && object=$argument
  previous=$argument
done
"$@" -fsyntax-only -w
: > "$object"
