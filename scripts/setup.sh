#!/usr/bin/env bash
# Installs the build and test dependencies (Debian) when any is missing.
#
# Another installation (an update running in the background, a second
# terminal) holds the package manager's lock while it works: apt-get then
# refuses at once with "Could not get lock". Here we wait for it, say so, and
# try again; only after half an hour (NORVA_APT_LOCK_WAIT seconds, which the
# tests shorten) do we give up, saying what to do.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang-format qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
      fonts-ipafont-mincho fonts-ipafont-gothic xvfb xauth poppler-utils libreoffice-writer-nogui
      libreoffice-calc-nogui
      qt6-translations-l10n)
lock_wait=${NORVA_APT_LOCK_WAIT:-1800}
lock_poll=5

# apt-get "$@", again and again while another installation holds the lock.
apt_get() {
  local err waited=0 told=""
  err=$(mktemp)
  while true; do
    if $SUDO env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    if ! grep -q "Could not get lock" "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 1
    fi
    if ((waited >= lock_wait)); then
      cat "$err" >&2
      rm -f "$err"
      echo "scripts/setup.sh: the package manager is still busy with another installation" \
           "after $((lock_wait / 60)) minutes. Let it finish (or close the program that" \
           "installs), then start scripts/run.sh (or scripts/test.sh) again." >&2
      return 1
    fi
    if [ -z "$told" ]; then
      echo "scripts/setup.sh: another installation is using the package manager;" \
           "waiting for it to finish (Ctrl+C stops)..." >&2
      told=1
    fi
    sleep "$lock_poll"
    waited=$((waited + lock_poll))
  done
}

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
