# Shared by the scripts of this folder, which source it. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev fonts-morisawa-bizud-gothic fonts-noto-cjk
  libcurl4-openssl-dev nlohmann-json3-dev libsimpleini-dev libsodium-dev
  libgtest-dev libgmock-dev libsqlite3-dev libcpp-httplib-dev libssl-dev zlib1g-dev
)

as_root() {
  if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
ensure_packages() {
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  # One unreachable source that we need nothing from must not stop us; a missing package fails below.
  as_root apt-get -o DPkg::Lock::Timeout=300 update -qq || true
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds, all targets unless some are named.
build() {
  local preset=$1
  shift
  ensure_packages "${BUILD_PACKAGES[@]}"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}

# wait_for_window NAME SECONDS: prints the id of a visible window of that title once there is one. It asks again each
# second rather than leave the waiting to xdotool, whose waiting search ends in an X error when a window that it is
# looking at goes away meanwhile, as a splash does.
wait_for_window() {
  local name=$1 seconds=$2 found
  while ((seconds-- > 0)); do
    found=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
    [[ -z $found ]] || { echo "$found"; return 0; }
    sleep 1
  done
  return 1
}
