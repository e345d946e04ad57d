#!/bin/sh
# Makes the pictures in this folder from a release build (./dev build): the demo's windows on the
# headless screen and under Xvfb (the dialog windows' sheets of languages once), the shaped
# windows of the shapes example, and the region editor with its parameter dialogs.
set -eu
cd "$(dirname "$0")/.."
tour=build/release/demo/keldem-tour
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

KELLIB_BACKEND=headless "$tour" "$work/headless" > /dev/null
KELLIB_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" "$tour" "$work/xvfb" > /dev/null
for picture in "$work"/headless/*.png; do
  name=$(basename "$picture" .png)
  case $name in
    # A sheet of a dialog in every language, once: under Xvfb it is the same, pixel for pixel.
    *-languages) cp "$picture" "docs/$name.png" ;;
    *)
      cp "$picture" "docs/$name-headless.png"
      cp "$work/xvfb/$name.png" "docs/$name-xvfb.png"
      ;;
  esac
done
shapes=build/release/ombrix/examples/shapes/shapes
KELLIB_BACKEND=headless "$shapes" --screenshot docs/shapes-headless.png > /dev/null
KELLIB_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" "$shapes" --screenshot docs/shapes-xvfb.png > /dev/null
editor=build/release/ombrix/examples/region-editor/region-editor
KELLIB_BACKEND=headless "$editor" --screenshots "$work/editor-headless" > /dev/null
KELLIB_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" "$editor" --screenshots "$work/editor-xvfb" > /dev/null
for picture in "$work"/editor-headless/*.png; do
  name=$(basename "$picture" .png)
  cp "$picture" "docs/$name-headless.png"
  cp "$work/editor-xvfb/$name.png" "docs/$name-xvfb.png"
done
ls docs/*.png
