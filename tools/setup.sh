# Shared by ./run and ./check: installs missing packages and builds what is stale.
# Everything here writes to standard error, so that a script's output stays clean.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${MORVANE_JOBS:-$(nproc)}

install_missing_packages() {
  local wanted installed missing sudo=
  wanted=$(grep -v '^#' "$root/packages.txt" | sort)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0

  echo "Installing missing packages:" $missing
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
} >&2 </dev/null

# configure FOLDER [CMAKE_OPTION...]
configure() {
  local folder=$root/$1
  shift
  [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja "$@"
} >&2 </dev/null

# build FOLDER [TARGET...]: silent when nothing is stale.
build() {
  local folder=$root/$1
  shift
  ninja -C "$folder" -j "$jobs" "$@" |
    sed -u -e '/^ninja: \(Entering directory\|no work to do\)/d' -e '/Re-checking globbed directories/d'
} >&2 </dev/null
