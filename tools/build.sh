# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Installs whichever of tools/packages.txt is missing. Touches no network when nothing is.
install_packages() {
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done <tools/packages.txt
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [CMAKE OPTION...]: sets a build folder up, once.
configure() {
  [[ -f $1/build.ninja ]] || cmake -S . -B "$1" -G Ninja "${@:2}"
}

# run_tests DIR: every test of that build, side by side.
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600
}
