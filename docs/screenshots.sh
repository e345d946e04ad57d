#!/bin/sh
# Makes the pictures in this folder from a release build (./dev build): the demo's windows on the
# headless screen, under Xvfb and under a window manager (openbox on an Xvfb of its own; the dialog
# windows' sheets of languages once), the gallery, the shaped windows of the shapes example, the
# caption example's window active and inactive, the region editor with its parameter dialogs, and
# the form designer with the demo's main form and with a shaped form.
set -eu
cd "$(dirname "$0")/.."
tour=build/release/demo/keldem-tour
gallery=build/release/platform/examples/gallery/gallery
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
# The window manager is given a moment to take the screen before the program starts.
managed() { xvfb sh -c 'openbox --sm-disable > /dev/null 2>&1 & sleep 1; exec "$@"' managed "$@"; }

KELLIB_BACKEND=headless "$tour" "$work/headless" > /dev/null
KELLIB_BACKEND=x11 xvfb "$tour" "$work/xvfb" > /dev/null
KELLIB_BACKEND=x11 managed "$tour" "$work/openbox" > /dev/null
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
  case $name in
    # Under the window manager: the main window, alone and with its menu open.
    keldem32-main | keldem32-menu) cp "$work/openbox/$name.png" "docs/$name-openbox.png" ;;
  esac
done
KELLIB_BACKEND=headless "$gallery" --screenshot docs/gallery-headless.png > /dev/null
KELLIB_BACKEND=x11 xvfb "$gallery" --screenshot docs/gallery-x11.png > /dev/null
KELLIB_BACKEND=x11 managed "$gallery" --screenshot docs/gallery-openbox.png > /dev/null
shapes=build/release/ombrix/examples/shapes/shapes
KELLIB_BACKEND=headless "$shapes" --screenshot docs/shapes-headless.png > /dev/null
KELLIB_BACKEND=x11 xvfb "$shapes" --screenshot docs/shapes-xvfb.png > /dev/null
caption=build/release/ombrix/examples/caption/caption
KELLIB_BACKEND=headless "$caption" --screenshots "$work/caption-headless" > /dev/null
KELLIB_BACKEND=x11 xvfb "$caption" --screenshots "$work/caption-xvfb" > /dev/null
for state in active inactive; do
  cp "$work/caption-headless/caption-$state.png" "docs/caption-$state-headless.png"
  cp "$work/caption-xvfb/caption-$state.png" "docs/caption-$state-xvfb.png"
done
editor=build/release/ombrix/examples/region-editor/region-editor
KELLIB_BACKEND=headless "$editor" --screenshots "$work/editor-headless" > /dev/null
KELLIB_BACKEND=x11 xvfb "$editor" --screenshots "$work/editor-xvfb" > /dev/null
for picture in "$work"/editor-headless/*.png; do
  name=$(basename "$picture" .png)
  cp "$picture" "docs/$name-headless.png"
  cp "$work/editor-xvfb/$name.png" "docs/$name-xvfb.png"
done
designer=build/release/platform/design/designer/form-designer
packages="--package build/release/ombrix/libOmbrixPack.so --package build/release/kellib/libKellibPack.so"
for form in main:demo/Main.dfm shaped:ombrix/examples/shapes/forms/Ellipse.dfm; do
  name=${form%%:*} file=${form#*:}
  # shellcheck disable=SC2086
  XDG_CONFIG_HOME="$work" KELLIB_BACKEND=headless "$designer" $packages --screenshot "docs/designer-$name-headless.png" "$file" > /dev/null
  # shellcheck disable=SC2086
  XDG_CONFIG_HOME="$work" KELLIB_BACKEND=x11 xvfb "$designer" $packages --screenshot "docs/designer-$name-xvfb.png" "$file" > /dev/null
done
ls docs/*.png
