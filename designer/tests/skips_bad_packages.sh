#!/bin/sh
# The designer given a package that does not exist on its command line and one without Register
# in its settings file, beside a good one: it tells both, each with its reason, loads the good one
# and still shows its windows.
#   skips_bad_packages.sh PROGRAM NO_REGISTER_LIBRARY GOOD_LIBRARY WORK_DIR
set -eu
program=$1 no_register=$2 good=$3 work=$4
rm -rf "$work"
mkdir -p "$work/config/form-designer"
printf '# the packages of every session\n%s\n' "$no_register" > "$work/config/form-designer/packages"
errors=$(XDG_CONFIG_HOME="$work/config" KELLIB_BACKEND=headless "$program" \
  --package "$work/no-such-package.so" --package "$good" \
  --screenshot "$work/bad-packages.png" 2>&1 >/dev/null)
expected="form-designer: Package $no_register has no Register
form-designer: Cannot load package $work/no-such-package.so: $work/no-such-package.so: cannot open shared object file: No such file or directory"
if [ "$errors" != "$expected" ]; then
  printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$errors" >&2
  exit 1
fi
[ -s "$work/bad-packages.png" ] || { echo "no picture written" >&2; exit 1; }
